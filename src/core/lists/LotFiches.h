#pragma once
// Suite de fiches de mots de 16 bits, de longueurs quelconques, rangées bout à bout : un lot
// de résultats d'une recherche, ou les combinaisons extrêmes qu'elle remet ({NbFois, puis
// les numéros} ; pour une paire, {NbFois, Numero1, Numero2}). La fiche i est
// Mots[Fins[i - 1] .. Fins[i][.

#include <cstdint>
#include <span>
#include <vector>

class LotFiches
{
public:
    std::size_t size() const { return fins_.size(); }
    bool empty() const { return fins_.empty(); }
    std::span<const std::uint16_t> operator[](std::size_t i) const
    {
        const std::uint32_t debut = i == 0 ? 0 : fins_[i - 1];
        return std::span(mots_).subspan(debut, fins_[i] - debut);
    }
    std::size_t NbMots() const { return mots_.size(); }
    void Ajouter(std::span<const std::uint16_t> fiche)
    {
        mots_.insert(mots_.end(), fiche.begin(), fiche.end());
        fins_.push_back(static_cast<std::uint32_t>(mots_.size()));
    }
    void Vider()
    {
        mots_.clear();
        fins_.clear();
    }

private:
    std::vector<std::uint16_t> mots_;
    std::vector<std::uint32_t> fins_;
};
