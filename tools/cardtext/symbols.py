"""What the math commands of the cards stand for in plain Unicode, by
their class: ord (letters and signs that stand alone), bin (binary
operators), rel (relations), big (operators whose scripts are limits),
fn (operator names followed by an argument), open and close."""

_GREEK = {
    "alpha": "α", "beta": "β", "gamma": "γ", "delta": "δ", "epsilon": "ϵ", "varepsilon": "ε",
    "zeta": "ζ", "eta": "η", "theta": "θ", "vartheta": "ϑ", "iota": "ι", "kappa": "κ",
    "lambda": "λ", "mu": "μ", "nu": "ν", "xi": "ξ", "pi": "π", "varpi": "ϖ", "rho": "ρ",
    "varrho": "ϱ", "sigma": "σ", "varsigma": "ς", "tau": "τ", "upsilon": "υ", "phi": "ϕ",
    "varphi": "φ", "chi": "χ", "psi": "ψ", "omega": "ω",
    "Gamma": "Γ", "Delta": "Δ", "Theta": "Θ", "Lambda": "Λ", "Xi": "Ξ", "Pi": "Π",
    "Sigma": "Σ", "Upsilon": "Υ", "Phi": "Φ", "Psi": "Ψ", "Omega": "Ω",
}

ORD = {"\\" + name: char for name, char in _GREEK.items()}
ORD.update({
    "\\infty": "∞", "\\partial": "∂", "\\nabla": "∇", "\\prime": "′", "\\circ": "°",
    "\\cdots": "⋯", "\\ldots": "…", "\\dots": "…", "\\vdots": "⋮", "\\ddots": "⋱", "\\adots": "⋰",
    "\\triangle": "△", "\\angle": "∠", "\\varnothing": "∅", "\\emptyset": "∅",
    # The cards draw the empty set as an upright phi.
    "\\upvarphi": "∅",
    "\\forall": "∀", "\\exists": "∃", "\\therefore": "∴", "\\because": "∵",
    "\\{": "{", "\\}": "}", "\\|": "‖", "\\%": "%", "\\#": "#", "\\&": "&", "\\$": "$",
    "\\langle": "⟨", "\\rangle": "⟩", "\\lvert": "|", "\\rvert": "|",
    "\\hbar": "ℏ", "\\ell": "ℓ", "\\aleph": "ℵ",
})

BIN = {
    "\\cdot": "·", "\\times": "×", "\\div": "÷", "\\pm": "±", "\\mp": "∓", "\\cup": "∪",
    "\\cap": "∩", "\\setminus": "∖", "\\ast": "∗", "\\oplus": "⊕", "\\otimes": "⊗",
    "\\wedge": "∧", "\\vee": "∨", "\\bullet": "•",
}

REL = {
    "\\le": "≤", "\\leq": "≤", "\\ge": "≥", "\\geq": "≥", "\\ne": "≠", "\\neq": "≠",
    "\\approx": "≈", "\\sim": "∼", "\\simeq": "≃", "\\cong": "≅", "\\equiv": "≡",
    "\\in": "∈", "\\notin": "∉", "\\ni": "∋", "\\subset": "⊂", "\\subseteq": "⊆",
    "\\supset": "⊃", "\\supseteq": "⊇", "\\subsetneq": "⊊", "\\perp": "⊥", "\\parallel": "∥",
    "\\mid": "|", "\\to": "→", "\\rightarrow": "→", "\\leftarrow": "←", "\\gets": "←",
    "\\Rightarrow": "⇒", "\\Leftarrow": "⇐", "\\Leftrightarrow": "⇔", "\\leftrightarrow": "↔",
    "\\implies": "⇒", "\\iff": "⇔", "\\mapsto": "↦", "\\ll": "≪", "\\gg": "≫",
    "\\propto": "∝", "\\doteq": "≐",
}

BIG = {
    "\\sum": "∑", "\\prod": "∏", "\\int": "∫", "\\iint": "∬", "\\iiint": "∭", "\\oint": "∮",
    "\\oiint": "∯", "\\bigcup": "⋃", "\\bigcap": "⋂", "\\lim": "lim", "\\max": "max",
    "\\min": "min", "\\sup": "sup", "\\inf": "inf", "\\limsup": "lim sup", "\\liminf": "lim inf",
}

FN = {"\\" + name: name for name in (
    "sin", "cos", "tan", "cot", "sec", "csc", "arcsin", "arccos", "arctan", "sinh", "cosh",
    "tanh", "coth", "log", "ln", "lg", "exp", "det", "dim", "ker", "deg", "arg", "gcd", "Pr")}

OPEN = {"(": "(", "[": "[", "\\{": "{", "\\lbrace": "{", "\\langle": "⟨", "|": "|",
        "\\|": "‖", "\\lvert": "|", "\\lfloor": "⌊", "\\lceil": "⌈", "\\lbrack": "["}
CLOSE = {")": ")", "]": "]", "\\}": "}", "\\rbrace": "}", "\\rangle": "⟩", "|": "|",
         "\\|": "‖", "\\rvert": "|", "\\rfloor": "⌋", "\\rceil": "⌉", "\\rbrack": "]"}

# Accents over a letter, as combining marks after it.
ACCENTS = {"\\vec": "\u20d7", "\\overrightarrow": "\u20d7", "\\bar": "\u0304",
           "\\overline": "\u0305", "\\hat": "\u0302", "\\widehat": "\u0302", "\\tilde": "\u0303",
           "\\widetilde": "\u0303", "\\dot": "\u0307", "\\ddot": "\u0308"}

SUPERSCRIPTS = dict(zip(
    "0123456789+−=()abcdefghijklmnoprstuvwxyzABDEGHIJKLMNOPRTUVWαβγδεθιφχ′°",
    "⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻᴬᴮᴰᴱᴳᴴᴵᴶᴷᴸᴹᴺᴼᴾᴿᵀᵁⱽᵂᵅᵝᵞᵟᵋᶿᶥᵠᵡ′°"))
SUBSCRIPTS = dict(zip(
    "0123456789+−=()aehijklmnoprstuvxβγρφχ",
    "₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓᵦᵧᵨᵩᵪ"))
