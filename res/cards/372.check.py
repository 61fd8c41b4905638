from cardcheck import *
from linear import any_rank, dependent, solutions


def combination(rng, vectors):
    return vectors @ numpy.array([rng.randint(-2, 2) for _ in range(vectors.shape[1])])


def dependent_with_beta(rng):
    n = rng.randint(1, 4)
    alphas = matrix(rng, n, rng.randint(1, n)).astype(int)
    beta = combination(rng, alphas) if rng.random() < 0.5 else matrix(rng, n, 1)[:, 0].astype(int)
    if dependent(alphas) or not dependent(numpy.column_stack([alphas, beta])):
        return True
    return solutions(alphas, beta) is not None or 'β cannot be expressed'


def unique_expression(rng):
    n, s = rng.randint(1, 4), rng.randint(1, 4)
    alphas = any_rank(rng, n, s)
    unique = not solutions(alphas, combination(rng, alphas))[1]
    return unique != dependent(alphas) or f'unique: {unique}, dependent: {dependent(alphas)}'


def more_expressed(rng):
    n, s = rng.randint(1, 4), rng.randint(1, 3)
    alphas = any_rank(rng, n, s)
    betas = alphas @ matrix(rng, s, rng.randint(s + 1, s + 3)).astype(int)
    return dependent(betas) or 'β₁, ⋯, βₜ independent'


check("若α₁, ⋯, αₛ线性无关，而α₁, ⋯, αₛ, β线性相关，则β → α₁, ⋯, αₛ", dependent_with_beta, samples=12)
check("β → α₁, ⋯, αₛ时，表示法唯一 ⇔ α₁ ⋯ αₛ线性无关（不唯一 ⇔ 线性相关）", unique_expression, samples=12)
check("若β₁, ⋯, βₜ → α₁, ⋯, αₛ，且t > s，则β₁, ⋯, βₜ必线性相关", more_expressed)
