"""Gauss–Legendre quadrature for the integrals in the cards' checks: the
n-point rule on an interval (whose ends may be arrays, for iterated
integrals), the composite rule on equal panels, and the rule over a
triangle."""

import functools

import numpy


@functools.lru_cache(maxsize=None)
def _legendre(n):
    """The n-point rule's nodes and weights on [−1, 1], read-only as they are shared."""
    nodes, weights = numpy.polynomial.legendre.leggauss(n)
    nodes.setflags(write=False)
    weights.setflags(write=False)
    return nodes, weights


def rule(n, lo, hi):
    """The nodes and weights of the n-point rule on [lo, hi]. lo and hi may
    be arrays: they broadcast against the nodes, which run along the last
    axis."""
    nodes, weights = _legendre(n)
    return (hi - lo)/2*nodes + (hi + lo)/2, (hi - lo)/2*weights


def composite(n, lo, hi, panels):
    """The nodes and weights of the n-point rule on each of `panels` equal
    parts of [lo, hi], all in one row."""
    nodes, weights = _legendre(n)
    edges = numpy.linspace(lo, hi, panels + 1)
    a, b = edges[:-1, None], edges[1:, None]
    return ((b - a)/2*nodes + (b + a)/2).ravel(), ((b - a)/2*weights + 0*a).ravel()


def integrate(g, lo, hi, n, panels=1):
    """∫ g(t) dt from lo to hi by the n-point rule on each of `panels` equal
    parts of [lo, hi]; g takes an array of points."""
    t, w = composite(n, lo, hi, panels)
    return (w*g(t)).sum()


def over_triangle(g, v, n):
    """∬ g(x, y) dσ over the triangle v[0] v[1] v[2] by the n-point rule in
    each direction, through (s, t) ↦ v0 + s(v1 − v0) + st(v2 − v1) from
    [0, 1]²; g takes arrays of points."""
    nodes, weights = _legendre(n)
    s, t = numpy.meshgrid((nodes + 1)/2, (nodes + 1)/2, indexing='ij')
    w = numpy.outer(weights, weights)/4
    x = v[0][0] + s*(v[1][0] - v[0][0]) + s*t*(v[2][0] - v[1][0])
    y = v[0][1] + s*(v[1][1] - v[0][1]) + s*t*(v[2][1] - v[1][1])
    det = abs((v[1][0] - v[0][0])*(v[2][1] - v[1][1]) - (v[1][1] - v[0][1])*(v[2][0] - v[1][0]))
    return (g(x, y)*s*det*w).sum()
