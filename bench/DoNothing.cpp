// Starts and exits: the least a process costs, the yardstick for a one-shot
// conversion's start to exit.
int main()
{
    return 0;
}
