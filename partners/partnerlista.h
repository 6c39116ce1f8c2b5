#pragma once
// The register's partner list: its query text and parameters, the search
// box's timer and the list of recently chosen partners.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class TTervixQuery;

namespace PartnerLista {

// At most this many partners are listed.
inline constexpr int CListaMeret = 100;
// The collation the list is ordered and bounded in.
QString Rendezes();
// Every column of partner, the attachment count and the linked network
// company's name; parameters kodvan, pkod, partnernev, Toroltis.
QString SQL();
// The list query (not opened) with persistent fields, parameters set to an
// empty search; its rows are saved under the save rules.
TTervixQuery* Letrehozas(QObject* Owner);
// Reopens the list from the search text, or from the partner Kod when
// Kod > 0 (the cursor then put on it); true when Kod is in the list.
bool Nyitas(TTervixQuery* Lista, const QString& Keresett, int Kod, bool Torolt);

// The current row of the shared partner list, where other windows' partner
// filters start: the partner last chosen in the register while it exists,
// else the first partner in the list's order; 0 without partners.
int AktualisPartner();
void AktualisPartnerBeallitas(int Kod);

}  // namespace PartnerLista

// The search box's timer: each keystroke restarts a single shot of 250 ms;
// only its firing reopens the list.
class TPartnerKereso : public QObject {
    Q_OBJECT
public:
    static constexpr int CIdokoz = 250;
    explicit TPartnerKereso(QObject* Owner, std::function<void()> Kereses);
    void Gepeles();
    void Leallitas();
    bool Fut() const;
    QTimer* Idozito() const { return FIdozito; }

private:
    QTimer* FIdozito;
    std::function<void()> FKereses;
};

// The codes of the most recently chosen partners, most recent first, at most
// 20 distinct ones; kept as long as the register window.
class TElozoPartnerek {
public:
    static constexpr int CMeret = 20;
    void Valasztas(int Kod);
    const QStringList& Lista() const { return FLista; }
    // The first code for which Letezik is true; 0 when none.
    int ElsoLetezo(const std::function<bool(int)>& Letezik) const;

private:
    QStringList FLista;
};
