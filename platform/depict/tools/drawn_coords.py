"""Reads what `depict_sheet --coords` writes: for every drawn record a line
"# FILE RECORD", one line "X Y SYMBOL SHOWN" per atom in record order and one
line "bond I J ORDER STYLE" per bond (atoms counted from 1; STYLE plain,
wedge, hash or either; a wedge or hash narrows at atom I).

`drawn_mol` turns a drawing back into an RDKit molecule as a chemist reads
it: the shown atoms at their drawn positions, the drawn bond orders and
wedges; hidden hydrogens become hydrogen counts of their neighbours. Charges,
isotopes and unpaired electrons come from the record itself (the drawing
shows them as labels). Stereochemistry is perceived the way RDKit reads a
2D Mol block: atom configurations from the wedges, double-bond geometry from
the drawn positions; a wavy bond at a double bond's atom makes that double
bond's geometry unknown (STEREOANY), as a crossed double bond does, and a
wavy bond at a stereocentre its configuration.
"""
from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


class Drawing:
    def __init__(self, file, record):
        self.file = file
        self.record = record
        self.atoms = []  # (x, y, symbol, shown)
        self.bonds = []  # (i, j, order, style), atoms counted from 0


def read(path):
    """Every drawing of a coordinates file, in file order. Raises ValueError
    naming the file and line where a line is not as written by
    depict_sheet --coords."""
    out = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            def fault(what):
                return ValueError("%s:%d: %s" % (path, number, what))
            words = line.split()
            try:
                if line.startswith("# "):
                    name, record = line[2:].rstrip("\n").rsplit(" ", 1)
                    out.append(Drawing(name, int(record)))
                    continue
                if not words:
                    continue
                if not out:
                    raise fault("a line before the first record")
                if words[0] == "bond":
                    if len(words) != 5:
                        raise fault("a bond line needs I J ORDER STYLE")
                    i, j, order = int(words[1]) - 1, int(words[2]) - 1, int(words[3])
                    if words[4] not in ("plain", "wedge", "hash", "either"):
                        raise fault("unknown style %r" % words[4])
                    out[-1].bonds.append((i, j, order, words[4]))
                elif len(words) == 4:
                    out[-1].atoms.append(
                        (float(words[0]), float(words[1]), words[2], words[3] == "1"))
                else:
                    raise fault("not an atom or bond line")
            except ValueError as e:
                if str(e).startswith("%s:%d:" % (path, number)):
                    raise
                raise fault(str(e)) from None
    return out


_files = {}


def record_mol(name, number):
    """The record (counted from 1) as RDKit reads it on its own, hydrogens as
    the file gives them; None when RDKit cannot read it."""
    if name not in _files:
        if name.endswith(".smi"):
            with open(name) as f:
                _files[name] = [l.split()[0] if l.strip() else "" for l in f]
        else:
            _files[name] = Chem.SDMolSupplier(name, removeHs=False)
    data = _files[name]
    if number < 1 or number > len(data):
        return None
    if name.endswith(".smi"):
        return Chem.MolFromSmiles(data[number - 1], sanitize=True)
    return data[number - 1]


_MOL_STEREO = {("wedge", 1): 1, ("hash", 1): 6, ("either", 1): 4, ("either", 2): 3}


def drawn_mol(drawing, record):
    """The drawing read back into a sanitized RDKit molecule with perceived
    stereochemistry, or None when the drawing has no shown atom. Raises
    ValueError when the drawing cannot be made into a molecule."""
    shown = [i for i, a in enumerate(drawing.atoms) if a[3]]
    if not shown:
        return None
    new = {old: k for k, old in enumerate(shown)}
    hidden_h = [0] * len(shown)
    bonds = []
    for i, j, order, style in drawing.bonds:
        if not (0 <= i < len(drawing.atoms) and 0 <= j < len(drawing.atoms)):
            raise ValueError("%s record %d: a bond names an atom past its %d atoms"
                             % (drawing.file, drawing.record, len(drawing.atoms)))
        if i in new and j in new:
            bonds.append((new[i], new[j], order, style))
        elif i in new:
            hidden_h[new[i]] += 1
        elif j in new:
            hidden_h[new[j]] += 1
    lines = ["", "  drawn_coords", "", "%3d%3d  0  0  0  0  0  0  0  0999 V2000" % (len(shown), len(bonds))]
    for old in shown:
        x, y, symbol, _ = drawing.atoms[old]
        lines.append("%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0"
                     % (x, y, 0.0, "*" if symbol == "*" else symbol))
    for a, b, order, style in bonds:
        lines.append("%3d%3d%3d%3d" % (a + 1, b + 1, order, _MOL_STEREO.get((style, order), 0)))
    # Charges, isotopes and unpaired electrons go into the block, so that the
    # reader judges the wedges with them.
    for tag, value in (("CHG", lambda a: a.GetFormalCharge()), ("ISO", lambda a: a.GetIsotope()),
                       ("RAD", lambda a: {1: 2, 2: 3}.get(a.GetNumRadicalElectrons(), 0))):
        entries = []
        for k, old in enumerate(shown):
            if record is not None and old < record.GetNumAtoms():
                v = value(record.GetAtomWithIdx(old))
                if v:
                    entries.append((k + 1, v))
        for start in range(0, len(entries), 8):
            part = entries[start : start + 8]
            lines.append("M  %s%3d" % (tag, len(part)) + "".join("%4d%4d" % e for e in part))
    lines.append("M  END")
    mol = Chem.MolFromMolBlock("\n".join(lines) + "\n", sanitize=False, removeHs=False)
    if mol is None:
        raise ValueError("the drawing does not read as a Mol block")
    for k, old in enumerate(shown):
        atom = mol.GetAtomWithIdx(k)
        if record is not None and old < record.GetNumAtoms():
            atom.SetNumRadicalElectrons(record.GetAtomWithIdx(old).GetNumRadicalElectrons())
        atom.SetNoImplicit(True)
        atom.SetNumExplicitHs(hidden_h[k])
    Chem.SanitizeMol(mol)
    # After sanitizing, as RDKit's Mol block reader does: double-bond
    # geometry needs the rings.
    for bond in mol.GetBonds():
        if bond.GetBondType() == Chem.BondType.SINGLE:
            bond.SetBondDir(Chem.BondDir.NONE)
    Chem.DetectBondStereochemistry(mol)
    Chem.AssignStereochemistry(mol, cleanIt=True, force=True)
    return mol
