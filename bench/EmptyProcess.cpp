// The peer of the start-up benchmark: a process that only starts and exits.
int main()
{
    return 0;
}
