#pragma once
// The material requisition list of a calculation: an in-memory table with
// one row per material to request (a part's paper, films, boxes, articles,
// cost lines...). The calculation's requisition build fills it, other
// technologies add their rows to it through the same row type, and the
// material voucher prints it.

#include <QString>

#include <memory>
#include <optional>

class QObject;
class TClientDataSet;

// Owner markers of rows in TAG that are not a part code.
namespace IgenylesJel {
inline constexpr int Kasiranyag = -100;      // lamination film and laminating rows
inline constexpr int FlexoKasiranyag = -101; // flexo laminating materials
inline constexpr int DobozRaklap = 2147483646;
}  // namespace IgenylesJel

// One row of the list; unset optionals stay empty in the table.
struct TIgenylesSor {
    int TAG = 0;
    std::optional<double> DB;
    QString me;
    QString SZALIRANY;
    QString TIPUS;
    QString NEV;
    double X = 0, Y = 0;
    std::optional<double> z;
    double SULY = 0;
    int VAGAS = 1;
    double VagottX = 0, vagotty = 0;
    QString szi2;
    QString leiras;
    bool papir = false;
    std::optional<double> mennyiseg2;
    QString me2;
    std::optional<int> cikkkod;
};

class TIgenylesLista {
public:
    explicit TIgenylesLista(QObject* Owner = nullptr);
    ~TIgenylesLista();
    TIgenylesLista(const TIgenylesLista&) = delete;
    TIgenylesLista& operator=(const TIgenylesLista&) = delete;

    // The table (tterhel); open after Ujranyitas.
    TClientDataSet* Adatok() const { return FAdatok; }
    // Emptied and made again from the field list.
    void Ujranyitas();
    void Hozzaad(const TIgenylesSor& Sor);
    int Darab() const;

private:
    TClientDataSet* FAdatok;
    std::unique_ptr<TClientDataSet> FSajat;   // when made without an owner
};
