#include "customfields/forms/frmmburlapkodnev.h"

#include "customfields/forms/frmmburlapurlap.h"

#include <memory>

namespace {

const TKodNevCsalad UrlapKodNev{
    .AblakNev = "frm_MBUrlap_KodNev", .Meret = QSize(420, 460), .KodNevTabla = QStringLiteral("MBUR_kodnev"),
    .SzuloMezo = QStringLiteral("mezo_kod"), .AdatTabla = QStringLiteral("MBUR_adat"), .RacsNev = "g",
    .NezetNev = "gDBTableView1", .FelGombNev = "bbtn_fel", .KerdesIkon = 32, .SorrendNullazas = false,
    .Parancs = UrlapParancs};

}  // namespace

Tfrm_MBUrlap_KodNev::Tfrm_MBUrlap_KodNev(QObject* AOwner)
    : TKodNevAblakAlap(AOwner, UrlapKodNev), g(FRacs), bbtn_fel(FFelGomb)
{
}

Tfrm_MBUrlap_KodNev::~Tfrm_MBUrlap_KodNev() = default;

void Tfrm_MBUrlap_KodNev::SetPropLeiro(const TMBURMezoLeiro& aLeiro)
{
    FPropLeiro = aLeiro;
    QString mezo;
    bool lista = false;
    MBUrlapMezoTipusAdatai(aLeiro.Mezo_Tipus, mezo, lista);
    TulajdonsagBeallitasa(int(aLeiro.Kod), aLeiro.Nev, lista);
    Frissites(-1);
}

void KodListaSzerkesztese(const TMBURMezoLeiro& aLeiro)
{
    std::unique_ptr<Tfrm_MBUrlap_KodNev, TFormDeleter> f(new Tfrm_MBUrlap_KodNev());
    f->SetPropLeiro(aLeiro);
    f->ShowModal();
}
