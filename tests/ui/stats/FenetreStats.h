#pragma once
// Les tests des onglets de statistiques utilisent la fenêtre d'essai commune.

#include "commun/FenetreEssai.h"

using FenetreStats = FenetreEssai;
