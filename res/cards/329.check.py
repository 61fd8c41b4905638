from cardcheck import *


def both_forms(rng):
    # A random finite trigonometric series in both forms, the coefficients
    # related as the card says, at a random t.
    N = rng.randint(1, 5)
    A = [rng.uniform(-3, 3) for _ in range(N + 1)]
    phi = [rng.uniform(-math.pi, math.pi) for _ in range(N + 1)]
    omega, t = rng.uniform(0.2, 3), rng.uniform(-5, 5)
    x = omega * t
    a0 = 2 * A[0]
    a = [A[n] * math.sin(phi[n]) for n in range(N + 1)]
    b = [A[n] * math.cos(phi[n]) for n in range(N + 1)]
    left = A[0] + math.fsum(A[n] * math.sin(n * omega * t + phi[n]) for n in range(1, N + 1))
    right = a0 / 2 + math.fsum(a[n] * math.cos(n * x) + b[n] * math.sin(n * x) for n in range(1, N + 1))
    return bool(abs(left - right) <= 1e-12 * max(1, abs(left))) or f'{left} ≠ {right}'


check("f(t) = A₀ + Σ Aₙ sin(nωt + φₙ) = a₀/2 + Σ(aₙ cos nx + bₙ sin nx), a₀ = 2A₀, aₙ = Aₙ sin φₙ,"
      " bₙ = Aₙ cos φₙ, ωt = x", both_forms)

SYSTEM = [lambda x: 1 + 0 * x] + [f for k in range(1, 6) for f in
                                  (lambda x, k=k: mpmath.sin(k * x), lambda x, k=k: mpmath.cos(k * x))]


def orthogonal(rng):
    i, j = rng.sample(range(len(SYSTEM)), 2)
    value = mpmath.quad(lambda x: SYSTEM[i](x) * SYSTEM[j](x), [-mpmath.pi, 0, mpmath.pi])
    return bool(abs(value) < 1e-20) or f'∫ = {value} for members {i} and {j}'


check("1, sin x, cos x, sin 2x, cos 2x, ⋯: ∫_(−π)^π of the product of two different ones = 0", orthogonal)
