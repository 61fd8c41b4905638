from cardcheck import *

# P(λ): total 1, E(X) = λ and D(X) = λ by summing the series; and as the limit
# of B(n, λ/n) (Poisson's theorem): by Le Cam's inequality the two laws differ
# in total by at most 2n(λ/n)² = 2λ²/n.
pk = "exp(-lam)*lam**k/factorial(k)"
series("P(X = k) = e^(−λ)λᵏ/k!: ∑ₖ P(X = k) = 1", pk, "1", n="k", lam=(0.01, 12))
series("E(X) = λ", f"k*{pk}", "lam", n="k", lam=(0.01, 12))
series("D(X) = λ", f"(k - lam)**2*{pk}", "lam", n="k", lam=(0.01, 12))


def poisson_theorem(rng):
    lam, n = rng.uniform(0.1, 5), rng.choice([20, 100, 1000])
    p = lam/n
    binomial = lambda k: math.comb(n, k)*p**k*(1 - p)**(n - k)
    poisson = lambda k: math.exp(-lam)*lam**k/math.factorial(k)
    # Beyond k = 150 both laws are below 1e−100 for λ ≤ 5.
    gap = sum(abs(binomial(k) - poisson(k)) for k in range(min(n, 150) + 1)) + \
        sum(poisson(k) for k in range(n + 1, 151))
    return gap <= 2*lam**2/n or f'λ={lam:.3g}, n={n}: the laws differ by {gap:.3g}'


check("P(X = k) = e^(−λ)λᵏ/k! as the limit of B(n, λ/n)", poisson_theorem)
