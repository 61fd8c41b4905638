from cardcheck import *

A = math.perm

same("(1) Aₙᵐ = (n − m + 1)·Aₙ^(m−1)", lambda n, m: A(n, m), lambda n, m: (n - m + 1) * A(n, m - 1),
     where="m <= n", n=ints(1, 20), m=ints(1, 20))
same("(2) Aₙᵐ = n/(n − m)·A_(n−1)^m", lambda n, m: A(n, m), lambda n, m: mpmath.mpf(n) / (n - m) * A(n - 1, m),
     where="m < n", n=ints(1, 20), m=ints(0, 20))
same("(3) Aₙᵐ = n·A_(n−1)^(m−1)", lambda n, m: A(n, m), lambda n, m: n * A(n - 1, m - 1),
     where="m <= n", n=ints(1, 20), m=ints(1, 20))
same("(4) n·Aₙⁿ = A_(n+1)^(n+1) − Aₙⁿ", lambda n: n * A(n, n), lambda n: A(n + 1, n + 1) - A(n, n),
     n=ints(1, 20))
same("(5) A_(n+1)^m = Aₙᵐ + m·Aₙ^(m−1)", lambda n, m: A(n + 1, m), lambda n, m: A(n, m) + m * A(n, m - 1),
     where="m <= n", n=ints(1, 20), m=ints(1, 20))
same("(6) 1! + 2·2! + 3·3! + ⋯ + n·n! = (n + 1)! − 1",
     lambda n: sum(k * math.factorial(k) for k in range(1, n + 1)), "factorial(n + 1) - 1", n=ints(1, 30))
