// The smallest program that prints a line: one run of geotasks-cli is compared with it (bench/cli_start.sh).
#include <cstdio>

int main() { return std::puts("geotasks") < 0 ? 1 : 0; }
