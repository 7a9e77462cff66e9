#include "dialogue/DialogueLoop.h"

int main()
{
    return 0;
}
