#pragma once
// Un clic dans le champ sélectionne tout son texte (la frappe suivante le remplace).

class QLineEdit;

void SelectionnerToutAuClic(QLineEdit *champ);
