from cardcheck import *

# Series uₙ = c_(n mod K)/n^p with random real cₙ: for p > 1, (2) converges;
# then (1) has a sum (Hurwitz zeta values) that its partial sums reach
# within the tail of (2). The conditional case on Σ(−1)^(n−1)/n^p, p ≤ 1.
def absolutely(rng):
    K, p = rng.randint(2, 5), rng.uniform(1.2, 3)
    c = [rng.uniform(-1, 1) for _ in range(K)]
    sums = [float(K**-p * mpmath.fsum(f(c[j % K]) * mpmath.zeta(p, mpmath.mpf(j) / K) for j in range(1, K + 1)))
            for f in (lambda v: v, abs)]
    N = rng.randint(200, 1000)
    terms = [c[n % K] / n**p for n in range(1, N + 1)]
    partial = [math.fsum(terms), math.fsum(map(abs, terms))]
    tail = max(map(abs, c)) * float(mpmath.zeta(p, N + 1))
    if not 0 <= sums[1] - partial[1] <= tail * (1 + 1e-9):
        return f'(2): partial sum {partial[1]}, sum {sums[1]}'
    return abs(sums[0] - partial[0]) <= tail * (1 + 1e-9) or f'(1): partial sum {partial[0]}, sum {sums[0]}'


def conditionally(rng):
    p = rng.choice([1, rng.uniform(0.3, 1)])
    N = rng.randint(200, 1000)
    alternating = math.fsum((-1)**(n - 1) / n**p for n in range(1, N + 1))
    s = float((1 - mpmath.mpf(2)**(1 - p)) * mpmath.zeta(p)) if p != 1 else math.log(2)
    absolute = math.fsum(1 / n**p for n in range(1, N + 1))
    # (1) within 1/(N + 1)^p of its sum; (2) past ln(N + 1), so without bound.
    return (abs(s - alternating) <= (N + 1)**-p and absolute > math.log(N + 1)) or 'false'


check("(2) 收敛 ⇒ (1) 收敛 (绝对收敛)", absolutely, samples=4)
check("(2) 发散, (1) 收敛: 条件收敛", conditionally, samples=4)
