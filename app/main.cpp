#include <iostream>

#include "app/CommandLine.h"
#include "dialogue/DialogueLoop.h"

int main(int argc, char** argv)
{
    if (const auto status = kalvor::HandleCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    return 0;
}
