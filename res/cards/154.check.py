from cardcheck import *

same("① 1 + 2 + 3 + ⋯ + n = n(n + 1)/2", lambda n: sum(range(1, n + 1)), "n*(n + 1)/2",
     n=ints(1, 500))
same("② 1² + 2² + 3² + ⋯ + n² = n(n + 1)(2n + 1)/6", lambda n: sum(k ** 2 for k in range(1, n + 1)),
     "n*(n + 1)*(2*n + 1)/6", n=ints(1, 500))
same("③ 1³ + 2³ + 3³ + ⋯ + n³ = [n(n + 1)/2]²", lambda n: sum(k ** 3 for k in range(1, n + 1)),
     "(n*(n + 1)/2)**2", n=ints(1, 500))
