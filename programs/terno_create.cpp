// terno-create: makes a fresh waypoint library. Its screens arrive with the
// library editor; until then it starts and ends cleanly.
int main() {
    return 0;
}
