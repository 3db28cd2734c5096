#!/usr/bin/python3
"""Checks that every drawing shows its record's own isomer.

Draws records through `depict_sheet --coords`, reads each drawing back into
a molecule as a chemist reads it (the shown atoms at their drawn positions,
the drawn bond orders, wedges, hashes and wavy bonds, a wavy bond beside a
double bond as its geometry unknown; see
drawn_coords.py) and compares its canonical isomeric SMILES with the one
RDKit gives the record itself, record by record.

Usage:
  stereo_reference.py [--sheet build/tools/depict_sheet] [--all] [--hydrogens]
                      [--show N] [--coords FILE] [files...]
Without files it reads the table of hard cases of the drawing tests and the
rdkit-data sets. Only records with stereochemistry (an atom configuration or
a double-bond geometry in their isomeric SMILES) are checked, unless --all
is given. --hydrogens reads every hydrogen as shown, at its drawn position
(as a page that shows matched hydrogens draws them). With --coords it compares an existing coordinates file instead of
drawing.

Known limit, counted apart: a trans ring double bond that no computed
layout can draw trans gets a wavy bond beside it (geometry unknown) instead
of being shown cis, and reads back with that geometry open. The exit code
is 0 when no drawing differs from its record other than by that limit.
build/bench/talvo_stereo_readback makes the same check element by element.
"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)

from rdkit import Chem  # noqa: E402

import drawn_coords  # noqa: E402

DEFAULT_FILES = [
    os.path.join(ROOT, "platform/depict/tests/fixtures/stereo_cases.smi"),
    os.path.join(ROOT, "platform/depict/tests/fixtures/stereo_cases.sdf"),
    "/usr/share/RDKit/Data/NCI/first_200.props.sdf",
    "/usr/share/RDKit/Data/NCI/first_5K.smi",
]
CHUNK = 400


def own_smiles(mol):
    """Canonical isomeric SMILES without hydrogen atoms: a hydrogen that
    only names a double bond's geometry hands it to the other neighbour, and
    stereo marks on atoms and bonds that are no stereo element are dropped,
    among them the configuration of an N-H+ (it inverts through its free
    base) and so of a centre that is one only through it."""
    params = Chem.RemoveHsParameters()
    params.removeDefiningBondStereo = True
    mol = Chem.RemoveHs(mol, params, sanitize=False)
    for atom in mol.GetAtoms():
        if atom.GetAtomicNum() == 7 and atom.GetFormalCharge() > 0 and atom.GetTotalNumHs(True):
            atom.SetChiralTag(Chem.ChiralType.CHI_UNSPECIFIED)
    Chem.AssignStereochemistry(mol, cleanIt=True, force=True)
    return Chem.MolToSmiles(mol, isomericSmiles=True)


def has_stereo(smiles):
    return any(c in smiles for c in "@/\\")


def wanted_records(path, every):
    """Record numbers (from 1) of a file worth checking."""
    numbers = []
    if path.endswith(".smi"):
        with open(path) as f:
            count = sum(1 for _ in f)
    else:
        count = len(Chem.SDMolSupplier(path, removeHs=False))
    for number in range(1, count + 1):
        mol = drawn_coords.record_mol(path, number)
        if mol is not None and (every or has_stereo(own_smiles(mol))):
            numbers.append(number)
    return numbers


def draw(sheet, path, numbers, folder):
    """The drawings of the given records, through depict_sheet."""
    out = []
    for start in range(0, len(numbers), CHUNK):
        part = numbers[start : start + CHUNK]
        coords = os.path.join(folder, "coords.txt")
        run = subprocess.run(
            [sheet, "--cell", "40", "--columns", "20", "--coords", coords,
             os.path.join(folder, "sheet.png"), "%s:%s" % (path, ",".join(map(str, part)))],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            raise SystemExit("%s failed on %s (exit %d): %s"
                             % (sheet, path, run.returncode, run.stderr.strip()))
        out.extend(drawn_coords.read(coords))
    return out


def without_ring_geometry(mol):
    """The record's SMILES with the geometry of its ring double bonds open."""
    mol = Chem.Mol(mol)
    for bond in mol.GetBonds():
        if bond.GetBondType() == Chem.BondType.DOUBLE and bond.IsInRing():
            bond.SetStereo(Chem.BondStereo.STEREONONE)
            for atom in (bond.GetBeginAtom(), bond.GetEndAtom()):
                for single in atom.GetBonds():
                    if single.GetBondType() == Chem.BondType.SINGLE:
                        single.SetBondDir(Chem.BondDir.NONE)
    return own_smiles(mol)


def compare(drawings, show, hydrogens=False):
    """Number of drawings that differ from their record (those of the known
    limit apart); prints them."""
    differ = known = 0
    for d in drawings:
        if hydrogens:
            d.atoms = [(x, y, symbol, True) for x, y, symbol, _ in d.atoms]
        record = drawn_coords.record_mol(d.file, d.record)
        if record is None:
            continue
        own = own_smiles(record)
        try:
            mol = drawn_coords.drawn_mol(d, record)
            drawn = own_smiles(mol) if mol is not None else ""
        except Exception as e:  # a drawing that reads as no molecule
            drawn = "unreadable drawing (%s)" % e
        if drawn == own:
            continue
        if drawn == without_ring_geometry(record):
            known += 1
            print("%s #%d: ring double bond of unknown geometry (known limit)" % (d.file, d.record))
            continue
        differ += 1
        if differ <= show:
            print("%s #%d\n  record  %s\n  drawing %s" % (d.file, d.record, own, drawn))
    return differ


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--sheet", default=os.path.join(ROOT, "build/tools/depict_sheet"))
    p.add_argument("--all", action="store_true", help="every record, not only those with stereo")
    p.add_argument("--hydrogens", action="store_true", help="read every hydrogen as shown")
    p.add_argument("--show", type=int, default=20, help="differences printed")
    p.add_argument("--coords", help="compare this coordinates file instead of drawing")
    p.add_argument("files", nargs="*")
    a = p.parse_args()
    if a.coords:
        drawings = drawn_coords.read(a.coords)
        differ = compare(drawings, a.show, a.hydrogens)
        print("%d drawings, %d differ from their record" % (len(drawings), differ))
        return 1 if differ else 0
    total = differ = 0
    with tempfile.TemporaryDirectory() as folder:
        for path in a.files or DEFAULT_FILES:
            numbers = wanted_records(path, a.all)
            drawings = draw(a.sheet, path, numbers, folder) if numbers else []
            d = compare(drawings, a.show, a.hydrogens)
            print("%s: %d records checked, %d differ" % (path, len(drawings), d))
            total += len(drawings)
            differ += d
    print("%d records checked, %d differ from their record" % (total, differ))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
