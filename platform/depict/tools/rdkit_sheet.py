#!/usr/bin/python3
"""Draws the records of a depict_sheet run with RDKit's MolDraw2D, at the
coordinates our drawing used, so that the two sheets can be compared cell by
cell:

    depict_sheet --coords coords.txt ours.png FILE...
    rdkit_sheet.py coords.txt theirs.png [--cell PX] [--columns N]
"""
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem.Draw import rdMolDraw2D
from rdkit.Geometry import Point3D

RDLogger.DisableLog("rdApp.*")


def records(path):
    """(file, record, [(x, y)]) for every record of a coordinates file."""
    out = []
    with open(path) as f:
        for line in f:
            if line.startswith("# "):
                name, number = line[2:].rsplit(" ", 1)
                out.append((name, int(number), []))
            elif line.strip():
                x, y = line.split()
                out[-1][2].append((float(x), float(y)))
    return out


def load(name, number, cache={}):
    if name not in cache:
        if name.endswith(".smi"):
            with open(name) as f:
                cache[name] = [l.split()[0] if l.strip() else "" for l in f]
        else:
            cache[name] = Chem.SDMolSupplier(name, removeHs=False, sanitize=False)
    data = cache[name]
    if name.endswith(".smi"):
        mol = Chem.MolFromSmiles(data[number - 1])
    else:
        mol = data[number - 1]
        if mol is not None:
            try:
                Chem.SanitizeMol(mol)
            except Exception:
                mol.UpdatePropertyCache(strict=False)
    return mol


def main():
    args = sys.argv[1:]
    cell, columns = 200, 8
    if "--cell" in args:
        i = args.index("--cell")
        cell = int(args[i + 1])
        del args[i : i + 2]
    if "--columns" in args:
        i = args.index("--columns")
        columns = int(args[i + 1])
        del args[i : i + 2]
    coords, out = args
    mols, legends = [], []
    for name, number, xy in records(coords):
        mol = load(name, number)
        if mol is None or not xy:
            mols.append(Chem.Mol())
        else:
            mol = Chem.Mol(mol)
            mol.RemoveAllConformers()
            conf = Chem.Conformer(mol.GetNumAtoms())
            for i in range(min(mol.GetNumAtoms(), len(xy))):
                conf.SetAtomPosition(i, Point3D(xy[i][0], xy[i][1], 0.0))
            mol.AddConformer(conf)
            try:
                mol = Chem.RemoveHs(mol, sanitize=False)
            except Exception:
                pass
            mol.UpdatePropertyCache(strict=False)
            Chem.FastFindRings(mol)
            try:
                Chem.WedgeMolBonds(mol, mol.GetConformer())
            except Exception:
                # Stereo centres the wedging cannot place: drawn plain.
                for atom in mol.GetAtoms():
                    atom.SetChiralTag(Chem.ChiralType.CHI_UNSPECIFIED)
            mols.append(mol)
        legends.append("%s #%d" % (name.rsplit("/", 1)[-1], number))
    rows = (len(mols) + columns - 1) // columns
    drawer = rdMolDraw2D.MolDraw2DCairo(columns * cell, rows * cell, cell, cell)
    drawer.drawOptions().prepareMolsBeforeDrawing = False
    drawer.DrawMolecules(mols, legends=legends)
    drawer.FinishDrawing()
    with open(out, "wb") as f:
        f.write(drawer.GetDrawingText())
    print("%d records on %s" % (len(mols), out))


if __name__ == "__main__":
    main()
