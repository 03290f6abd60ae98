#pragma once
// Résultat d'une lecture ou d'une conversion : une valeur entière, ou un message
// d'erreur en français. Rien n'est remplacé tant qu'un Resultat est en erreur.

#include <QString>
#include <optional>
#include <utility>

template <typename T> class Resultat
{
public:
    Resultat(T valeur) : valeur_(std::move(valeur)) {}
    static Resultat Erreur(QString message)
    {
        Resultat r;
        r.erreur_ = std::move(message);
        return r;
    }
    bool ok() const { return valeur_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &valeur() const & { return *valeur_; }
    T &&valeur() && { return std::move(*valeur_); }
    const T *operator->() const { return &*valeur_; }
    const QString &erreur() const { return erreur_; }

private:
    Resultat() = default;
    std::optional<T> valeur_;
    QString erreur_;
};
