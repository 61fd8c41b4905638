from cardcheck import *
from linear import any_rank, dependent, solutions


def rank(*parts):
    """γ of the vectors that are the columns of the parts, side by side."""
    return numpy.linalg.matrix_rank(numpy.column_stack(parts))


def ways(vectors, beta):
    """How β is written by the columns: None if it cannot be, else the number of free coefficients."""
    found = solutions(vectors, beta)
    return None if found is None else len(found[1])


def expressed(vectors, by):
    return all(ways(by, vectors[:, k]) is not None for k in range(vectors.shape[1]))


def draw(rng, t=None):
    """α₁..αₛ and β₁..βₜ: the βs taken in the span of the αs, outside it, or some of each."""
    n, s = rng.randint(2, 4), rng.randint(1, 4)
    t = rng.randint(1, 4) if t is None else t
    alphas = any_rank(rng, n, s)
    betas = alphas @ matrix(rng, s, t, -2, 2).astype(int)
    kind = rng.randrange(3)
    if kind == 1:
        betas = matrix(rng, n, t).astype(int)
    elif kind == 2:
        betas[:, rng.randrange(t)] = matrix(rng, n, 1)[:, 0]
    return alphas, betas


def independent_rank(rng):
    alphas, _ = draw(rng)
    return bool((not dependent(alphas)) == (rank(alphas) == alphas.shape[1])) or 'disagree'


def expressible_rank(rng):
    alphas, betas = draw(rng, 1)
    return bool((ways(alphas, betas[:, 0]) is not None) == (rank(alphas, betas) == rank(alphas))) or 'disagree'


def unique_rank(rng):
    alphas, betas = draw(rng, 1)
    unique = ways(alphas, betas[:, 0]) == 0
    return bool(unique == (rank(alphas, betas) == rank(alphas) == alphas.shape[1])) or 'disagree'


def group_rank(rng):
    alphas, betas = draw(rng)
    return bool(expressed(betas, alphas) == (rank(alphas, betas) == rank(alphas))) or 'disagree'


def group_bound(rng):
    alphas, betas = draw(rng)
    if not expressed(betas, alphas):
        return True
    return bool(rank(betas) <= rank(alphas)) or f'γ(β) = {rank(betas)} > γ(α) = {rank(alphas)}'


def equivalent_rank(rng):
    alphas, betas = draw(rng)
    equivalent = expressed(betas, alphas) and expressed(alphas, betas)
    return bool(equivalent == (rank(alphas) == rank(alphas, betas) == rank(betas))) or 'disagree'


check("α₁, α₂, ⋯, αₛ线性无关 ⇔ γ(α₁, α₂, ⋯, αₛ) = s", independent_rank, samples=12)
check("β → α₁, α₂, ⋯, αₛ ⇔ γ(α₁, α₂, ⋯, αₛ, β) = γ(α₁, ⋯, αₛ)", expressible_rank, samples=12)
check("β可由α₁, ⋯, αₛ唯一线性表示 ⇔ γ(α₁, ⋯, αₛ, β) = γ(α₁, ⋯, αₛ) = s", unique_rank, samples=12)
check("β₁, ⋯, βₜ → α₁, ⋯, αₛ ⇔ γ(α₁, ⋯, αₛ, β₁, ⋯, βₜ) = γ(α₁, ⋯, αₛ)", group_rank, samples=12)
check("β₁, ⋯, βₜ → α₁, ⋯, αₛ ⇒ γ(β₁, ⋯, βₜ) ≤ γ(α₁, ⋯, αₛ)", group_bound, samples=12)
check("α₁, ⋯, αₛ ≅ β₁, ⋯, βₜ ⇔ γ(α₁, ⋯, αₛ) = γ(α₁ ⋯ αₛ, β₁ ⋯ βₜ) = γ(β₁, ⋯, βₜ)", equivalent_rank, samples=12)
