/* A program whose only content of interest is its version resource. */
int main(void) { return 0; }
