#!/usr/bin/python3
"""Checks the example subgraph file against an independent chemical reference.

For every subgraph of help/kiv_sample_csrml.xml this tool holds a SMARTS
pattern written from the chemistry the subgraph's name states. It reads
structure files with RDKit, adds the hydrogens as atoms (as the program
does), marks each record with the reference patterns, runs
`talvo calc CalcFingerprint` with the subgraph file over the same records and
prints, per subgraph, the records on which the two disagree.

Conventions of the reference:
- A group whose atoms lie in an aromatic ring is part of that ring, not the
  open-chain group (2-pyridone is no amide, uracil no urea, 4-pyranone no
  ketone): such bonds are aromatic, not single or double.
- Acyl groups (acids, esters, amides, acyl halides, anhydrides) sit on a
  carbon or hydrogen; carbonic and carbamic derivatives are separate groups.

Usage:
  sample_reference.py [--talvo build/bin/talvo] [--csrml help/kiv_sample_csrml.xml]
                      [--smi-limit 400] [--show 3] [files...]
Without files it reads the sample structures and the rdkit-data test sets.
The exit code is 0 when every subgraph agrees with its reference on every
record except the near cases listed in KNOWN (the vocabulary of the
subgraph file cannot tell them apart), 1 otherwise.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))

HAL = "[F,Cl,Br,I,At]"
ACYL = "[#6,#1]"  # what an acyl carbon carries besides its oxygen(s)

# id -> SMARTS, in the order of the subgraph file. Molecules carry explicit
# hydrogens, so [#1] neighbours and X (total connections) are exact.
REFERENCE = {
    "alcohol": "[CX4]-[OX2]-[#1]",
    "phenol": "[#1]-[OX2]-c1ccccc1",
    # Acetals and ketals (a carbon with two oxygens) are not ethers.
    "ether": "[CX4;!$(C(-O)-O)]-[OX2]-[CX4;!$(C(-O)-O)]",
    "aldehyde": "[#6,#1]-[CX3](-[#1])=O",
    "ketone": "[#6]-[CX3](=O)-[#6]",
    "carboxylic_acid": ACYL + "-[CX3](=O)-[OX2]-[#1]",
    "ester": ACYL + "-[CX3](=O)-[OX2]-[#6;!$([CX3]=O)]",
    "amide": ACYL + "-[CX3](=O)-[#7]",
    "acyl_halide": ACYL + "-[CX3](=O)-" + HAL,
    "anhydride": ACYL + "-[CX3](=O)-[OX2]-[CX3](=O)-" + ACYL,
    "carbonyl": "[#6]=O",
    "dicarbonyl_13": "O=[#6]-[#6]-[#6]=O",
    "primary_amine": "[CX4]-[NX3](-[#1])-[#1]",
    "secondary_amine": "[CX4]-[NX3](-[#1])-[CX4]",
    "tertiary_amine": "[CX4]-[NX3](-[CX4])-[CX4]",
    # An amino nitrogen on a benzene ring: not amide, sulfonamide or
    # carbamate nitrogen, not in an aromatic ring, not charged.
    "aniline": "[NX3;!a;+0;!$(N-[C,S,P]=[O,S,N]);!$(N-[N,O]=*)]-c1ccccc1",
    "nitrile": "[#6]-C#N",
    # C=N with carbon or hydrogen on both ends: no amidines, imidates,
    # oximes, hydrazones, guanidines.
    "imine": "[#6,#1]-[CX3](-[#6,#1])=[NX2]-[#6,#1]",
    "hydrazine": "[NX3;!a;!$(N=*)]-[NX3;!a;!$(N=*)]",
    "azo": "[#6]-[NX2]=[NX2]-[#6]",
    "isocyanate": "[#6]-[NX2]=C=O",
    "urea": "[#7]-[CX3](=O)-[#7]",
    "carbamate": "[#7]-[CX3](=O)-[OX2]-[#6]",
    "guanidine": "[#7]-[CX3](=[#7])-[#7]",
    "thiol": "[#6;!$(C=[O,S])]-[SX2]-[#1]",
    # Divalent sulfur between two carbons neither of which is an acyl carbon.
    "thioether": "[#6;!$(C=[O,S,N])]-[SX2]-[#6;!$(C=[O,S,N])]",
    "disulfide": "[#6]-[SX2]-[SX2]-[#6]",
    "sulfoxide": "[#6]-[SX3](=O)-[#6]",
    "sulfone": "[#6]-[SX4](=O)(=O)-[#6]",
    "sulfonamide": "[#6]-[SX4](=O)(=O)-[#7]",
    "sulfonic_acid": "[#6]-[SX4](=O)(=O)-[OX2]-[#1]",
    "phosphate": "[PX4](=O)(-O)(-O)-O",
    "alkene": "[#6]=[#6]",
    "alkyne": "[#6]#[#6]",
    "halogen": HAL,
    "alkyl_halide": "[CX4]-" + HAL,
    "aryl_halide": HAL + "-c1ccccc1",
    "trifluoromethyl": "[!#1]-C(-F)(-F)-F",
    "aromatic_heteroatom": "[a;!#6]",
    "heteroatom_bond": "[!#6;!#1]~[!#6;!#1]",
    "nitro": "[#6]-[N+](=O)-[O-]",
    "quaternary_ammonium": "[#6]-[NX4+](-[#6])(-[#6])-[#6]",
    "n_oxide": "[#6]-[NX4+](-[#6])(-[#6])-[OX1-]",
    "azide": "[!#1]-N=[N+]=[N-]",
    "phosphonium": "[#6]-[PX4+](-[#6])(-[#6])-[#6]",
    "benzene": "c1ccccc1",
    "pyridine": "c1ccncc1",
    "pyrimidine": "c1cncnc1",
    "pyrrole": "c1ccnc1",
    "furan": "c1ccoc1",
    "thiophene": "c1ccsc1",
    "imidazole": "c1cncn1",
    "naphthalene": "c1ccc2ccccc2c1",
    "indole": "c1ccc2nccc2c1",
    "quinoline": "c1ccc2ncccc2c1",
    "cyclopropane": "C1-C-C-1",
    "cyclohexane": "C1-C-C-C-C-C-1",
    "piperidine": "C1-C-C-N-C-C-1",
    "piperazine": "C1-C-N-C-C-N-1",
    "morpholine": "C1-C-O-C-C-N-1",
}

# Near cases the subgraph vocabulary cannot exclude or include (it has no
# charges, no atom counts and no "not this neighbour"); each is named in the
# file's leading comment. Maps id -> SMARTS a record must hold for a
# disagreement to count as that near case (per record: --no-known or
# --show-near show what the excuse covers).
KNOWN = {
    "ether": "[CX4](-[OX2]-[CX4])-O",  # acetals, ketals
    "aldehyde": "[CH2]=O",  # formaldehyde
    "carboxylic_acid": "[#1]-C(=O)-O-[#1]",  # formic acid
    "ester": "[$([#1]-C(=O)-O-[#6]),$(C(=O)-O-C=O)]",  # formates, anhydrides
    "amide": "[#1]-C(=O)-[#7]",  # formamides
    "acyl_halide": "[#1]-C(=O)-" + HAL,
    "primary_amine": "[CX4]-[NX4+](-[#1])-[#1]",
    "secondary_amine": "[CX4]-[NX4+](-[#1])-[CX4]",
    "tertiary_amine": "[CX4]-[NX4+](-[CX4])-[CX4]",
    # anilides, sulfonanilides, N-nitroso and N-hydroxy anilines, anilinium
    "aniline": "[$([NX3](-c1ccccc1)-[C,S,P]=[O,S,N]),$([NX3](-c1ccccc1)-[N,O]),$([NX4+]-c1ccccc1)]",
    "imine": "[$([#1]-C=N),$(C=N-[#1]),$(C=[N+]-[O-])]",  # aldimines, N-H imines, nitrones
    "thiol": "[$(C(=[O,S])-[SX2]-[#1])]",
    "thioether": "[$([#6]-[SX3,SX4]-[#6]),$(C(=[O,S,N])-[SX2]-[#6])]",
    "sulfoxide": "[#6]-[SX4](=O)(=O)-[#6]",  # sulfones
    "nitro": "[#6]-[N+](=O)-[OX2]",
    "n_oxide": "[#6]-[NX4+](-[#6])(-[#6])-[OX2]",
}


def read_records(paths, smi_limit):
    """(label, molecule) for every record RDKit reads."""
    out = []
    for path in paths:
        base = os.path.basename(path)
        if path.endswith(".smi"):
            with open(path) as f:
                for n, line in enumerate(f):
                    if n >= smi_limit:
                        break
                    parts = line.split()
                    if not parts:
                        continue
                    mol = Chem.MolFromSmiles(parts[0])
                    if mol is not None:
                        out.append((f"{base}:{n + 1}", mol))
        else:
            for n, mol in enumerate(Chem.SDMolSupplier(path)):
                if mol is not None:
                    name = mol.GetProp("_Name") if mol.HasProp("_Name") else ""
                    out.append((f"{base}:{n + 1} {name}".rstrip(), mol))
    return out


def talvo_bits(talvo, csrml, mols):
    """The program's fingerprint of every molecule, in order."""
    with tempfile.TemporaryDirectory() as tmp:
        sdf = os.path.join(tmp, "records.sdf")
        w = Chem.SDWriter(sdf)
        for i, mol in enumerate(mols):
            m = Chem.Mol(mol)
            m.SetProp("_Name", f"r{i}")
            w.write(m)
        w.close()
        run = subprocess.run(
            [talvo, "calc", "CalcFingerprint", "M_FINGERPRINT", f"CSRML_FILE={csrml}", sdf],
            capture_output=True, text=True, check=True)
    rows = {}
    for line in run.stdout.splitlines():
        name, _, bits = line.partition("\t")
        rows[name] = [b == "1" for b in bits.split(";")]
    return [rows.get(f"r{i}") for i in range(len(mols))]


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--talvo", default=os.path.join(ROOT, "build", "bin", "talvo"))
    p.add_argument("--csrml", default=os.path.join(ROOT, "help", "kiv_sample_csrml.xml"))
    p.add_argument("--smi-limit", type=int, default=400)
    p.add_argument("--show", type=int, default=3, help="records shown per disagreement")
    p.add_argument("--no-known", action="store_true",
                   help="count the known near cases as disagreements too")
    p.add_argument("--show-near", action="store_true", help="show the near cases too")
    p.add_argument("files", nargs="*")
    a = p.parse_args()
    files = a.files or [
        os.path.join(ROOT, "help", "kiv_sample_structures.sdf"),
        "/usr/share/RDKit/Projects/DbCLI/testData/bzr.sdf",
        "/usr/share/RDKit/Projects/DbCLI/testData/pubchem.200.sdf",
        "/usr/share/RDKit/Data/NCI/first_200.props.sdf",
        "/usr/share/RDKit/Data/NCI/first_5K.smi",
        "/usr/share/RDKit/Contrib/PBF/testData/egfr.sdf",
    ]
    files = [f for f in files if os.path.exists(f)]
    ids = [s.get("id") for s in ET.parse(a.csrml).getroot().findall("subgraph")]
    missing = [i for i in ids if i not in REFERENCE]
    if missing:
        sys.exit(f"no reference for: {' '.join(missing)}")
    refs = [Chem.MolFromSmarts(REFERENCE[i]) for i in ids]
    known = {} if a.no_known else {i: Chem.MolFromSmarts(s) for i, s in KNOWN.items()}
    records = read_records(files, a.smi_limit)
    mols = [Chem.AddHs(m) for _, m in records]
    bits = talvo_bits(a.talvo, a.csrml, [m for _, m in records])
    print(f"{len(records)} records from {len(files)} files, {len(ids)} subgraphs")
    failed = False
    for c, sid in enumerate(ids):
        wrong_hit, wrong_miss, near = [], [], 0
        for (label, _), mol, row in zip(records, mols, bits):
            if row is None:
                continue
            ref = mol.HasSubstructMatch(refs[c])
            if row[c] == ref:
                continue
            if sid in known and mol.HasSubstructMatch(known[sid]):
                near += 1
                if a.show_near and near <= a.show:
                    print(f"      near: {label} {Chem.MolToSmiles(Chem.RemoveHs(mol))}")
                continue
            (wrong_hit if row[c] else wrong_miss).append(f"{label} {Chem.MolToSmiles(Chem.RemoveHs(mol))}")
        hits = sum(1 for row in bits if row and row[c])
        state = "ok" if not wrong_hit and not wrong_miss else "DIFFERS"
        failed |= state != "ok"
        print(f"{c + 1:2} {sid:22} hits {hits:4}  extra {len(wrong_hit):3}  missed {len(wrong_miss):3}"
              f"  near cases {near:3}  {state}")
        for kind, lst in (("extra", wrong_hit), ("missed", wrong_miss)):
            for line in lst[: a.show]:
                print(f"      {kind}: {line}")
    unread = sum(1 for row in bits if row is None)
    if unread:
        print(f"{unread} records the program did not fingerprint")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
