from cardcheck import *


def schmidt(rng):
    """α₁, α₂, α₃ independent in dimension n, and β₁, β₂, β₃, η₁, η₂, η₃ by the card's steps."""
    n = rng.randint(3, 5)
    while True:
        alphas = [matrix(rng, n, 1)[:, 0] for _ in range(3)]
        if numpy.linalg.matrix_rank(numpy.column_stack(alphas)) == 3:
            break
    a1, a2, a3 = alphas
    dot = numpy.dot
    b1 = a1
    b2 = a2 - dot(b1, a2) / dot(b1, b1) * b1
    b3 = a3 - dot(b1, a3) / dot(b1, b1) * b1 - dot(b2, a3) / dot(b2, b2) * b2
    betas = [b1, b2, b3]
    etas = [b / math.sqrt(dot(b, b)) for b in betas]
    return numpy.column_stack(alphas), numpy.column_stack(betas), numpy.column_stack(etas)


def reference(alphas):
    """The orthonormal columns Q and the triangle R of α = QR, R's diagonal made positive."""
    Q, R = numpy.linalg.qr(alphas)
    signs = numpy.sign(numpy.diag(R))
    return Q * signs, (R.T * signs).T


def orthogonalised(rng):
    # βₖ is αₖ less its parts along α₁, ⋯, αₖ₋₁: the k-th orthonormal column times R's kth diagonal entry.
    alphas, betas, _ = schmidt(rng)
    Q, R = reference(alphas)
    return betas, Q * numpy.diag(R)


def normalised(rng):
    alphas, _, etas = schmidt(rng)
    return etas, reference(alphas)[0]


def orthonormal_equivalent(rng):
    alphas, _, etas = schmidt(rng)
    if not numpy.allclose(etas.T @ etas, numpy.eye(3)):
        return 'not orthonormal'
    # Each group expresses the other: least squares leaves no remainder either way.
    for group, by in ((alphas, etas), (etas, alphas)):
        x = numpy.linalg.lstsq(by, group, rcond=None)[0]
        if not numpy.allclose(by @ x, group):
            return 'not equivalent'
    return True


check("正交化：β₁ = α₁；β₂ = α₂ − (β₁, α₂)/(β₁, β₁)·β₁；β₃ = α₃ − (β₁, α₃)/(β₁, β₁)·β₁ − (β₂, α₃)/(β₂, β₂)·β₂",
      orthogonalised)
check("单位化：η₁ = β₁/‖β₁‖，η₂ = β₂/‖β₂‖，η₃ = β₃/‖β₃‖", normalised)
check("η₁, η₂, η₃是与α₁, α₂, α₃等价的标准正交向量组", orthonormal_equivalent)
