#pragma once
// Les traductions françaises de Qt (catalogue « qtbase_fr » du dossier des traductions de
// Qt), pour que les dialogues standard (fichiers, impression) et les menus contextuels parlent
// français, complétées des quelques textes que ce catalogue ne couvre pas.

class QCoreApplication;

// Rend vrai quand le catalogue de Qt a été trouvé et chargé.
bool InstallerTraductionsQt(QCoreApplication &application);
