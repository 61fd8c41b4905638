from cardcheck import *


def angle(rng):
    # The cosine from the triangle OAB (law of cosines), A = a, B = b.
    a = [rng.uniform(-5, 5) for _ in range(3)]
    b = [rng.uniform(-5, 5) for _ in range(3)]
    o = [0, 0, 0]
    la, lb, lab = math.dist(o, a), math.dist(o, b), math.dist(a, b)
    stated = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (
        math.sqrt(a[0]**2 + a[1]**2 + a[2]**2) * math.sqrt(b[0]**2 + b[1]**2 + b[2]**2))
    return (stated, (la * la + lb * lb - lab * lab) / (2 * la * lb))


check("cos⟨a, b⟩ = (a₁b₁ + a₂b₂ + a₃b₃)/(√(a₁² + a₂² + a₃²)·√(b₁² + b₂² + b₃²))", angle)
holds("推论：(a₁b₁ + a₂b₂ + a₃b₃)² ≤ (a₁² + a₂² + a₃²)(b₁² + b₂² + b₃²)",
      "(a1*b1 + a2*b2 + a3*b3)**2 <= (a1**2 + a2**2 + a3**2)*(b1**2 + b2**2 + b3**2)",
      a1=(-5, 5), a2=(-5, 5), a3=(-5, 5), b1=(-5, 5), b2=(-5, 5), b3=(-5, 5))
