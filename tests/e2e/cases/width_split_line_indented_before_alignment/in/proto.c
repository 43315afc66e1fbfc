/* A long prototype with a trailing attribute stands above a short one. */
struct S
{
    static MemberName convertToMemberName(char refKind, Member mem) __attribute__((deprecated_abcdefgh_ijk));
    static int f(int a, long b);
};
