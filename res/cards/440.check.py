from cardcheck import *


def shared_out(fn):
    """n things (n > 0) dealt out in groups of d, d one of n's divisors;
    the groups are counted: fn(被除数, 除数, 商)."""
    def draw(rng):
        n = rng.randint(1, 240)
        d = rng.choice([k for k in range(1, n + 1) if n % k == 0])
        heap = list(range(n))
        groups = [heap[i:i + d] for i in range(0, n, d)]
        return fn(n, d, len(groups))
    return draw


check("被除数 ÷ 除数 = 商", shared_out(lambda n, d, q: (n / d, q)))
check("被除数 ÷ 商 = 除数", shared_out(lambda n, d, q: (n / q, d)))
check("商 × 除数 = 被除数", shared_out(lambda n, d, q: (q * d, n)))
