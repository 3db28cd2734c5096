#!/usr/bin/python3
"""Builds help/kiv_sample_structures.sdf, the example structure file of the
subgraph match page, from public data files of Debian's rdkit-data package
(BSD-3-clause, see help/kiv_sample_structures.LICENSE.txt).

Run once by hand (python3-rdkit and rdkit-data installed); the result is
committed, so the build never needs RDKit's Python side:

    /usr/bin/python3 scripts/make_kiv_sample_structures.py > help/kiv_sample_structures.sdf

Each record keeps its name and activity value and gets fresh 2D
coordinates; hydrogens are left implicit as in the source files.
"""
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import AllChem, Descriptors

RDKIT = "/usr/share/RDKit"
# (file, how many records to take, data field kept as it is)
SOURCES = [
    (RDKIT + "/Projects/DbCLI/testData/bzr.sdf", None, "ACTIVITY"),
    (RDKIT + "/Contrib/Fastcluster/testdata/cdk2.sdf", None, None),
    (RDKIT + "/Contrib/PBF/testData/egfr.sdf", 120, None),
]
# SMILES files: (file, name prefix, structures of which some part is wanted,
# how many records to take). They bring ring systems and groups that the
# SD files above lack, so that more of the sample subgraphs occur.
SMILES_SOURCES = [
    (RDKIT + "/Contrib/fraggle/data/ChEMBL_11265_actives.smi", "",
     ["c1ccc2[nH]ccc2c1", "c1ccc2ncccc2c1", "c1ccc2ccccc2c1"], 30),
] + [(RDKIT + "/Data/NCI/first_5K.smi", "NSC ", [part], 4)
     for part in ["c1ccoc1", "C1COCCN1", "[SX2H]", "[NX3]C(=O)O[#6]"]]
# Groups that stay out of the sample, so that some subgraphs match nothing.
UNWANTED = ["C(=O)[Cl,Br,I,F]", "C(=O)OC(=O)", "N=N", "N=C=O", "SS", "P(=O)(O)(O)O",
            "[N+;!$([N+][O-])]", "[N+][O-]", "[P+]", "[Na,K,Li,Mg,Ca,Zn,Fe,Cu,Hg,Sn,Pt,Co]"]


def smiles_records(path, prefix, wanted, limit):
    wanted = [Chem.MolFromSmarts(w) for w in wanted]
    unwanted = [Chem.MolFromSmarts(u) for u in UNWANTED]
    taken = 0
    for line in open(path):
        fields = line.split()
        if len(fields) < 2:
            continue
        mol = Chem.MolFromSmiles(fields[0])
        if mol is None or "." in fields[0] or Descriptors.MolWt(mol) > 550:
            continue
        if not any(mol.HasSubstructMatch(w) for w in wanted):
            continue
        if any(mol.HasSubstructMatch(u) for u in unwanted):
            continue
        mol.SetProp("_Name", prefix + fields[1])
        yield mol
        taken += 1
        if taken >= limit:
            return


def main():
    RDLogger.DisableLog("rdApp.*")
    writer = Chem.SDWriter(sys.stdout)
    seen = set()
    for path, limit, field in SOURCES:
        taken = 0
        for mol in Chem.SDMolSupplier(path, removeHs=True):
            if mol is None:
                continue
            name = mol.GetProp("_Name").strip()
            smiles = Chem.MolToSmiles(mol)
            if not name or name in seen or smiles in seen:
                continue
            seen.update((name, smiles))
            clean = Chem.Mol(mol)
            for prop in list(clean.GetPropNames()):
                if prop != field:
                    clean.ClearProp(prop)
            clean.SetProp("_Name", name)
            AllChem.Compute2DCoords(clean)
            writer.write(clean)
            taken += 1
            if limit is not None and taken >= limit:
                break
    for path, prefix, wanted, limit in SMILES_SOURCES:
        for mol in smiles_records(path, prefix, wanted, limit):
            name = mol.GetProp("_Name")
            smiles = Chem.MolToSmiles(mol)
            if name in seen or smiles in seen:
                continue
            seen.update((name, smiles))
            AllChem.Compute2DCoords(mol)
            writer.write(mol)
    writer.close()


if __name__ == "__main__":
    main()
