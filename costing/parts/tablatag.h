#pragma once
// Board parts (technology 23): the cuts of the material picker, taking a
// board material over into the part, the picker's material query and the
// checks of the editor's OK.

#include <QString>

#include <optional>

class TDataSet;
class TNyomdaProfil;
class TPgConnection;
class TPgQuery;

namespace TablaTag {

constexpr int TechKod = 23;

// The cutting buttons of the picker.
enum class TVagas { EgyEgy, FeleKeresztben, FeleHosszaban, Harmad, KetHarmad };

struct TVagott {
    int VagottX = 0;
    int VagottY = 0;
    int Vagas = 1;
};

// The cut sheet of a raw sheet of PapirX x PapirY by the button.
TVagott Vagas(TVagas Gomb, int PapirX, int PapirY);
// Only "1:1" is offered for a board that cannot be cut.
bool VagasEngedelyezett(TVagas Gomb, bool Vaghato);
// Writes the cut into the part (vagottx, vagotty, vagas) and sets szipara.
void VagasBeiras(TDataSet* Tag, TVagas Gomb);

// Takes the current tablapapir row over into the part (in edit).
void AnyagAtvetel(TDataSet* Anyag, TDataSet* Tag, const TNyomdaProfil& Profil);

// The picker's filters; an unset one is not applied.
struct TSzuro {
    std::optional<int> Gep = {};
    std::optional<int> Pcsoport = {};
    std::optional<int> Suly = {};
    std::optional<QString> Hullamtipus = {};
};
// Sets the picker's material query for the filters, values bound.
void AnyagSQL(TPgQuery* Query, const TSzuro& Szuro);

// The first refusal of the editor's OK, empty when the part may be saved.
QString OkEllenorzes(TDataSet* Tag, const TNyomdaProfil& Profil);
// What the OK writes after its checks: nyomasiv from the printing category
// (where the installation prices by it) and festekar from the ink category;
// a category that is not there leaves its column alone.
void KategoriaErtekek(TDataSet* Tag, TPgConnection* Kapcsolat, const TNyomdaProfil& Profil);

}  // namespace TablaTag
