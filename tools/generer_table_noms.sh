#!/usr/bin/env bash
# Écrit docs/NOMS.md (les classes que nomme le guide et leur fichier, les noms d'objets de la
# fenêtre et de ses dialogues) par le générateur tests/noms/table_noms.cpp, construit dans
# build/test comme par ./test (les paquets des tests d'abord). Le test ctest « table_noms »
# vérifie que docs/NOMS.md se régénère à l'identique : qui change un contrôle nommé, ou une
# classe que nomme le guide, le régénère dans le même commit.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
source "$racine/cmake/configurer-tests.sh"
cmake --build "$construction" --parallel "${BRISAMUND_TACHES:-$(nproc)}" --target table_noms
table="$racine/docs/NOMS.md"
"$construction/tests/table_noms" >"$table.nouvelle"
mv "$table.nouvelle" "$table"
echo "docs/NOMS.md écrit."
