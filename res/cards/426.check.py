from cardcheck import *

# Each sum added up term by term.
N = dict(n=ints(1, 120))
same("1 + 2 + 3 + ⋯ + n = n(n + 1)/2", lambda n: sum(range(1, n + 1)), lambda n: n * (n + 1) / 2, **N)
same("1 + 3 + 5 + ⋯ + (2n − 1) = n²", lambda n: sum(range(1, 2 * n, 2)), lambda n: n ** 2, **N)
same("2 + 4 + 6 + ⋯ + (2n) = n(n + 1)", lambda n: sum(range(2, 2 * n + 1, 2)), lambda n: n * (n + 1), **N)
same("1² + 2² + ⋯ + n² = n(n + 1)(2n + 1)/6", lambda n: sum(i ** 2 for i in range(1, n + 1)),
     lambda n: n * (n + 1) * (2 * n + 1) / 6, **N)
same("1³ + 2³ + ⋯ + n³ = n²(n + 1)²/4", lambda n: sum(i ** 3 for i in range(1, n + 1)),
     lambda n: n ** 2 * (n + 1) ** 2 / 4, **N)
