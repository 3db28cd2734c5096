#!/usr/bin/python3
"""Draws the records of a depict_sheet run with RDKit's MolDraw2D, at the
coordinates, bond orders and wedges our drawing used, so that the two sheets
can be compared cell by cell:

    depict_sheet --coords coords.txt ours.png FILE...
    rdkit_sheet.py coords.txt theirs.png [--cell PX] [--columns N]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rdkit import Chem  # noqa: E402
from rdkit.Chem.Draw import rdMolDraw2D  # noqa: E402

import drawn_coords  # noqa: E402


def plain_doubles(mol, drawing):
    """A double bond of unknown geometry that our drawing shows plain, with
    a wavy bond beside it, is drawn plain here too (MolDraw2D would cross
    it)."""
    shown = {i for i, a in enumerate(drawing.atoms) if a[3]}
    styles = [style for i, j, _, style in drawing.bonds if i in shown and j in shown]
    for bond, style in zip(mol.GetBonds(), styles):
        if bond.GetBondType() == Chem.BondType.DOUBLE and style == "plain":
            if bond.GetStereo() == Chem.BondStereo.STEREOANY:
                bond.SetStereo(Chem.BondStereo.STEREONONE)
            if bond.GetBondDir() == Chem.BondDir.EITHERDOUBLE:
                bond.SetBondDir(Chem.BondDir.NONE)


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
    for drawing in drawn_coords.read(coords):
        try:
            mol = drawn_coords.drawn_mol(
                drawing, drawn_coords.record_mol(drawing.file, drawing.record))
        except Exception:
            mol = None
        if mol is None:
            mol = Chem.Mol()
        else:
            # The wedges as drawn, not as RDKit would choose them.
            Chem.ReapplyMolBlockWedging(mol)
            plain_doubles(mol, drawing)
        mols.append(mol)
        legends.append("%s #%d" % (drawing.file.rsplit("/", 1)[-1], drawing.record))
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
