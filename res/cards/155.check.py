from cardcheck import *

same("④ 1 + 3 + 5 + ⋯ + (2n − 1) = n²", lambda n: sum(range(1, 2 * n, 2)), "n**2", n=ints(1, 500))
same("⑤ 1/(n(n + 1)) = 1/n − 1/(n + 1)", "1/(n*(n + 1))", "1/n - 1/(n + 1)", n=ints(1, 1000))
same("⑤ 1/(n(n + 2)) = ½(1/n − 1/(n + 2))", "1/(n*(n + 2))", "(1/n - 1/(n + 2))/2", n=ints(1, 1000))
same("⑥ 1/(pq) = 1/(q − p)·(1/p − 1/q) (p < q)", "1/(p*q)", "(1/p - 1/q)/(q - p)",
     where="(p < q) & (Abs(p) > 0.01) & (Abs(q) > 0.01)", p=(-9, 9), q=(-9, 9))
