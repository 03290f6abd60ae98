#pragma once
// L'imprimante d'une impression, faite des réglages d'impression de la session (l'imprimante
// ou le dossier du fichier PDF, le papier et l'orientation choisis à l'impression précédente,
// le fichier proposé portant le nom du document) ; le choix de l'utilisateur dans le dialogue
// d'impression devient les réglages de la session, qui l'annonce. Une impression ne garde
// l'imprimante que le temps de son travail.

#include <QString>

#include <memory>

class Messagerie;
class QPrinter;
class QWidget;
class Session;

// titre : le nom du travail et du fichier PDF proposé. Rien quand l'utilisateur annule (les
// réglages restent).
std::unique_ptr<QPrinter> ChoisirImprimanteSession(QWidget *parent, Session &session, Messagerie &messages,
                                                   const QString &titre);
