"""Numeric checks of what a formula card states.

A card's checks live beside its source as NNN.check.py and call the
functions below in the card's order, one call per statement:

    same("sin 2α = 2 sin α cos α", "sin(2*a)", "2*sin(a)*cos(a)", a=(-3, 3))
    holds("√(ab) ≤ (a+b)/2", "sqrt(a*b) <= (a+b)/2", a=(0, 9), b=(0, 9))

Expressions are SymPy syntax (sqrt, log, exp, sin, asin, binomial,
factorial, Abs, pi, E, I, ...). Each variable takes a range of reals
(lo, hi), whole numbers ints(lo, hi), or a list of values to choose from;
`where` restricts the sample to a statement's conditions. Every statement
is tried at several random points; the first point where it fails is
reported with the card number and the statement's text.

Helpers shared by the cards of one subject live in modules beside this
one, which a check file imports by name (`from linear import solutions`):
linear (matrices, exact solving), quadrature (Gauss–Legendre), figures
(figures measured from their corners), triangles, legend (a card's
legend of letters), sets, periodic, convergence, multivariable, units,
rates and planting.
"""

import math
import random

import mpmath
import numpy
import sympy

mpmath.mp.dps = 30
TOLERANCE = mpmath.mpf('1e-12')


class CheckFailed(Exception):
    pass


class ints:
    """Whole numbers lo..hi inclusive."""

    def __init__(self, lo, hi):
        self.lo, self.hi = lo, hi

    def draw(self, rng):
        return rng.randint(self.lo, self.hi)


_statements = []


def collected():
    """Hands the statements of the card just read to the runner."""
    taken = list(_statements)
    _statements.clear()
    return taken


def _register(text, run):
    _statements.append((text, run))


# --- evaluation ------------------------------------------------------------

_sympy_names = {'E': sympy.E, 'I': sympy.I, 'pi': sympy.pi, 'oo': sympy.oo,
                'e': sympy.E, 'C': sympy.binomial, 'ln': sympy.log,
                'lg': lambda x: sympy.log(x, 10), 'arcsin': sympy.asin,
                'arccos': sympy.acos, 'arctan': sympy.atan, 'arccot': sympy.acot}


def _symbols(names):
    return {n: sympy.Symbol(n) for n in names}


def parse(text, names):
    """A SymPy expression of `text`, its free names being `names`.

    `a == b` and `a != b` are equations, not Python's comparison of the
    two expressions' forms. SymPy rewrites some forms as it reads them
    (sin(pi + x) becomes -sin(x)); its rewrites are sound, so a false
    statement still fails."""
    for op, relation in (('==', sympy.Eq), ('!=', sympy.Ne)):
        if op in text:
            left, right = text.split(op, 1)
            return relation(parse(left, names), parse(right, names), evaluate=False)
    local = dict(_sympy_names)
    for n in names:
        local.pop(n, None)
    local.update(_symbols(names))
    return sympy.sympify(text, locals=local)


def _function(expr, names):
    """A callable of keyword values; `expr` is text, SymPy or a callable."""
    if callable(expr) and not isinstance(expr, sympy.Basic):
        return expr
    if isinstance(expr, str):
        expr = parse(expr, names)
    symbols = [sympy.Symbol(n) for n in names]
    if isinstance(expr, sympy.logic.boolalg.Boolean) and not expr.free_symbols:
        value = bool(expr)
        return lambda **_: value
    f = sympy.lambdify(symbols, expr, modules='mpmath')
    return lambda **v: f(*[v[n] for n in names])


def _draw(domains, where, rng, tries=2000):
    for _ in range(tries):
        point = {}
        for name, domain in domains.items():
            if isinstance(domain, ints):
                point[name] = domain.draw(rng)
            elif isinstance(domain, tuple):
                lo, hi = domain
                point[name] = mpmath.mpf(rng.uniform(lo, hi))
            elif isinstance(domain, list):
                point[name] = rng.choice(domain)
            else:
                point[name] = domain
        if where is None or where(**point):
            return point
    raise CheckFailed('no sample satisfies the statement\'s conditions')


def _where(where, names):
    if where is None:
        return None
    f = _function(where, names)
    return lambda **v: bool(f(**v))


def _close(a, b, tolerance=TOLERANCE):
    if isinstance(a, numpy.ndarray) or isinstance(b, numpy.ndarray):
        return numpy.allclose(numpy.asarray(a, dtype=complex), numpy.asarray(b, dtype=complex),
                              rtol=1e-9, atol=1e-9)
    a, b = mpmath.mpmathify(a), mpmath.mpmathify(b)
    if mpmath.isinf(a) or mpmath.isinf(b):
        return a == b
    if mpmath.isnan(a) or mpmath.isnan(b):
        return False
    return abs(a - b) <= tolerance * max(1, abs(a), abs(b))


def _show(point):
    return ', '.join(f'{k}={mpmath.nstr(v, 6) if isinstance(v, mpmath.mpf) else v}'
                     for k, v in point.items())


def _statement(text, test, domains, where, samples):
    """Runs `test(point)` at `samples` random points; it returns None or why."""
    names = list(domains)
    condition = _where(where, names)

    def run(rng):
        for _ in range(samples):
            point = _draw(domains, condition, rng)
            try:
                why = test(point)
            except (ZeroDivisionError, ValueError, OverflowError, TypeError) as error:
                why = f'cannot be evaluated ({error})'
            if why:
                raise CheckFailed(f'{why} at {_show(point)}' if point else why)
    _register(text, run)


# --- kinds of statement ----------------------------------------------------

def same(text, lhs, rhs, where=None, samples=8, tolerance=None, **domains):
    """lhs = rhs wherever the statement's conditions hold."""
    names = list(domains)
    left, right = _function(lhs, names), _function(rhs, names)
    tol = TOLERANCE if tolerance is None else mpmath.mpf(tolerance)

    def test(point):
        a, b = left(**point), right(**point)
        if not _close(a, b, tol):
            return f'{_num(a)} ≠ {_num(b)}'
    _statement(text, test, domains, where, samples)


def holds(text, condition, where=None, samples=12, **domains):
    """A relation (or a chain of them joined by &) holds; equality counts
    within rounding, so a ≤ b is also true where a and b meet."""
    names = list(domains)
    if isinstance(condition, str):
        expr = parse(condition, names)
        parts = list(expr.args) if isinstance(expr, sympy.And) else [expr]
        checks = []
        for rel in parts:
            if not isinstance(rel, sympy.core.relational.Relational):
                raise CheckFailed(f'not a relation: {rel}')
            diff = _function(rel.lhs - rel.rhs, names)
            checks.append((rel.rel_op, diff))

        def test(point):
            for op, diff in checks:
                d = mpmath.re(diff(**point)) if mpmath.im(diff(**point)) == 0 else None
                if d is None:
                    return 'complex value'
                slack = TOLERANCE * 100
                ok = {'<': d < slack, '<=': d <= slack, '>': d > -slack, '>=': d >= -slack,
                      '==': abs(d) <= slack, '!=': abs(d) > slack}[op]
                if not ok:
                    return f'false ({op}, difference {_num(d)})'
    else:
        def test(point):
            if not condition(**point):
                return 'false'
    _statement(text, test, domains, where, samples)


def derivative(text, f, df, var='x', order=1, where=None, samples=8, **domains):
    """The derivative of f (of the given order) in `var` is df."""
    names = list(domains)
    d = sympy.diff(parse(f, names), sympy.Symbol(var), order)
    same(text, d, df, where=where, samples=samples, **domains)


def antiderivative(text, integrand, F, var='x', where=None, samples=8, **domains):
    """F is an antiderivative of the integrand: F' equals it."""
    names = list(domains)
    dF = sympy.diff(parse(F, names), sympy.Symbol(var))
    same(text, dF, integrand, where=where, samples=samples, **domains)


def integral(text, integrand, lo, hi, value, var='x', where=None, samples=4, **domains):
    """The definite integral of the integrand from lo to hi equals value."""
    names = list(domains)
    g = _function(integrand, names + [var])
    a, b, v = (_function(e, names) for e in (lo, hi, value))

    def test(point):
        q = mpmath.quad(lambda t: g(**point, **{var: t}), [a(**point), b(**point)])
        w = v(**point)
        if not _close(q, w, mpmath.mpf('1e-8')):
            return f'integral {_num(q)} ≠ {_num(w)}'
    _statement(text, test, domains, where, samples)


def series(text, term, total, n='n', start=0, where=None, samples=4, **domains):
    """The series of `term` over n = start, start+1, ... sums to total."""
    names = list(domains)
    t = _function(term, names + [n])
    s = _function(total, names)

    def test(point):
        got = mpmath.nsum(lambda k: t(**point, **{n: k}), [start, mpmath.inf])
        want = s(**point)
        if not _close(got, want, mpmath.mpf('1e-8')):
            return f'series sums to {_num(got)}, not {_num(want)}'
    _statement(text, test, domains, where, samples)


def check(text, fn, samples=8, tolerance=None):
    """Anything else: fn(rng) returns True, or a pair that must agree
    (numbers or NumPy arrays; numbers within `tolerance` of each other,
    relative, where a quadrature limits the digits), or a text saying
    what is wrong."""
    tol = TOLERANCE if tolerance is None else mpmath.mpf(tolerance)
    def run(rng):
        for _ in range(samples):
            result = fn(rng)
            if result is True or isinstance(result, numpy.bool_) and result:
                continue
            if isinstance(result, tuple) and len(result) == 2:
                if _close(*result, tol):
                    continue
                raise CheckFailed(f'{_num(result[0])} ≠ {_num(result[1])}')
            raise CheckFailed(result if isinstance(result, str) else 'false')
    _register(text, run)


def _num(v):
    if isinstance(v, numpy.ndarray):
        return numpy.array2string(v, precision=6, separator=',').replace('\n', '')
    try:
        return mpmath.nstr(mpmath.mpmathify(v), 10)
    except (TypeError, ValueError):
        return str(v)


# Helpers for the statements: conditions, comparisons, random matrices.
def off_axes(name):
    """A `where` condition: the variable `name` away from the multiples of
    π/2, where tan, cot, sec or csc has a pole."""
    return lambda **point: abs(mpmath.sin(2 * point[name])) > 0.05


def agree(a, b, tolerance=1e-9):
    """For a check() test: True if the numbers a and b agree within
    `tolerance` times the larger of 1, |a| and |b|, else what is wrong."""
    return bool(abs(a - b) <= tolerance * max(1, abs(a), abs(b))) or f'{a} ≠ {b}'


def falling(n, m):
    """n(n − 1)⋯(n − m + 1), multiplied out factor by factor."""
    product = 1
    for k in range(n, n - m, -1):
        product *= k
    return product


def matrix(rng, rows, cols=None, lo=-4, hi=4):
    """A random matrix of small whole numbers (exact determinants)."""
    cols = rows if cols is None else cols
    return numpy.array([[rng.randint(lo, hi) for _ in range(cols)] for _ in range(rows)], dtype=float)


def invertible(rng, n):
    while True:
        m = matrix(rng, n)
        if abs(numpy.linalg.det(m)) > 0.5:
            return m


__all__ = ['same', 'holds', 'derivative', 'antiderivative', 'integral', 'series', 'check',
           'ints', 'off_axes', 'agree', 'falling', 'matrix', 'invertible',
           'numpy', 'mpmath', 'sympy', 'math', 'random']
