// Closing the voucher of the editor: the checks of head and lines, then the
// voucher (and on internal movements its counter voucher) written through
// the voucher generator in one transaction. A failure leaves the editor
// with every line, so the user can mend it and close again.

#include "stock/documents/bizonylat.h"

#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixtekercsek.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/progress_modal.h"

#include <QDate>
#include <QMap>

#include <memory>

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

const QString CRLF = QStringLiteral("\r\n");
QString S(const char* Text) { return QString::fromUtf8(Text); }

const char* const MentesiHiba = "Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: ";

struct TMozgasSor {
    int Keszletmod = 0;
    bool Beszerzes = false, Belso = false, Taska = false, Partner = false, Ktghely = false;
    int Ellentetes = 0;
    bool Van = false;
};

TMozgasSor Mozgas_Olvasasa(int aKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    q->Open();
    TMozgasSor m;
    if (q->IsEmpty())
        return m;
    m.Van = true;
    m.Keszletmod = q->FieldByName(QStringLiteral("keszletmod"))->AsInteger();
    m.Beszerzes = q->FieldByName(QStringLiteral("beszerzes"))->AsBoolean();
    m.Belso = q->FieldByName(QStringLiteral("belso"))->AsBoolean();
    m.Taska = q->FieldByName(QStringLiteral("taska"))->AsBoolean();
    m.Partner = q->FieldByName(QStringLiteral("partner"))->AsBoolean();
    m.Ktghely = q->FieldByName(QStringLiteral("ktghely"))->AsBoolean();
    m.Ellentetes = q->FieldByName(QStringLiteral("mzg_belso_ellentetes"))->AsInteger();
    return m;
}

// The internal pair of an article of the voucher (one per article).
struct TBelsoSor {
    int Cikk_Kod = 0;
    double Belso_Raktar = 0;
    int Belso_Cikk_Kod = 0;
    int Belso_Csomag_Tipus = 0;
    int Csomag_Tipus = 0;
    double Mennyiseg = 0;
    bool Belso = false;
    int Ktghely_Kod = 0;
};

}  // namespace

// The closed-period check of average-price stock, the same for both closings.
static void Lezart_Idoszak_Ellenorzes(const QDate& aDatum)
{
    if (!TervixCommonTools::IsAtlagarasKeszlet())
        return;
    const QDate lezaras = TervixCommonTools::KeszletLezarasDatum();
    if (lezaras.isValid() && aDatum < lezaras)
        throw Exception(S("Lezárt időszak, ") + lezaras.toString(QStringLiteral("yyyy.MM.dd"))
                        + S("-nál korábbra nem rögzíthet bizonylatot!"));
}

void TBizonylatForm::Bizonylat_Mentes_Futtatasa(QObject* Sender)
{
    if (auto* w = qobject_cast<Tfrm_Progress_Modal*>(Sender)) {
        w->Statusz(S("Mentés folyamatban..."), true);
        w->SetProgress(1, 1);
        w->repaint();
    }
    Mentett_Bizonylatok.clear();
    if (TervixCommonTools::IsAlabontasosNyomda())
        Bizonylat_Mentese_Generatorral();
    else
        Bizonylat_Mentese_Egyszeru();
}

bool TBizonylatForm::Vonalkod_Ismetlodes_Ellenorzes()
{
    QStringList kodok;
    bool ok = true;
    for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
        const QString azo = Bizal->FieldByName(QStringLiteral("kulso_azo"))->AsString().trimmed();
        if (azo.isEmpty())
            continue;
        QString kod;
        TervixBizonylatGenerator::Vonalkod_Csomagkodda(azo, false, false, kod);
        kod = kod.toUpper();
        if (kodok.contains(kod)) {
            frmTervixMsgDialog::TervixErrorMessage(S("Az egyik vonalkód ismétlődik a bizonylaton:") + CRLF + azo + CRLF
                                                   + S("A bizonylat így nem rögzíthetó!"));
            ok = false;
            break;
        }
        kodok << kod;
    }
    Bizal->First();
    return ok;
}

void TBizonylatForm::Bizonylat_Mentese_Generatorral()
{
    const bool belsoCsoport = TervixCommonTools::IsNyomda325Csoport();
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const TMozgasSor mozgas = Mozgas_Olvasasa(mozgaskod);
    // 1-5: the movement and the head.
    if (belsoCsoport && !tekercses && !TNyomdaProfil::Aktualis().Csalad369() && mozgas.Belso)
        throw Exception(S("A belső cikkeket a rendszer egyelőre nem kezeli, a fő cikk készlete nem változik!"));
    if (Bizal->IsEmpty())
        throw Exception(S("Nincs tétel!"));
    if (mozgas.Keszletmod != FIrany)
        throw Exception(S("Az adott mozgás iránya megváltozott! Kérem, hogy zárja be az ablakot és indítsa újra a "
                          "bizonylat rögzítését!"));
    if (mozgas.Beszerzes != FBeszerzes)
        throw Exception(S("Az adott mozgás beszerzési módja megváltozott! Kérem, hogy zárja be az ablakot és indítsa "
                          "újra a bizonylat rögzítését!"));
    if (TNyomdaProfil::Aktualis().Csalad251() && FIrany == 1 && FBeszerzes && e_szallito->Text().trimmed().isEmpty())
        throw Exception(S("Üres szállítólevél szám!"));
    Lezart_Idoszak_Ellenorzes(de_datum->Date());

    // 6: the pairs of internal articles.
    QList<TBelsoSor> belsok;
    int ellenMozgas = 0;
    if (belsoCsoport) {
        Naploz(S("Belső cikk kezelés aktív: ") + kxsystools::BoolToYesNo(true));
        if (mozgas.Belso) {
            ellenMozgas = mozgas.Ellentetes;
            Naploz(S("Ellenoldali mozgás: ") + QString::number(ellenMozgas));
            const TMozgasSor ellen = ellenMozgas >= 1 ? Mozgas_Olvasasa(ellenMozgas) : TMozgasSor();
            if (!ellen.Van)
                throw Exception(S("A belső mozgás ellenirányú mozgásneme hibás vagy kitöltetlen!"));
            Naploz(S("Ellenirányú készletmódosítás iránya: ") + QString::number(ellen.Keszletmod));
            if (ellen.Keszletmod + FIrany != 0)
                throw Exception(S("A belső mozgás ellenirányú mozgásnemének iránya nem ellentétes!"));
        }
        Naploz(S("Belsős cikkek kigyűjtése, ellenőrzése."));
        for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
            const int cikk = Bizal->FieldByName(QStringLiteral("CIKK"))->AsInteger();
            Naploz(S("Cikk kód: ") + QString::number(cikk));
            int i = 0;
            while (i < belsok.size() && belsok[i].Cikk_Kod != cikk)
                ++i;
            std::unique_ptr<TTervixQuery> c(CreateTervixQuery(
                nullptr, QStringLiteral("select belso, belsocikkszam, cikk_csomag_tipus, cikk_mktghely_kod from cikk"
                                        " where kod = :kod")));
            c->ParamByName(QStringLiteral("kod"))->SetAsInteger(cikk);
            c->Open();
            const bool elso = i == belsok.size();
            if (elso) {
                Naploz(S("Ez még nem fordult elő, felvesszük."));
                TBelsoSor s;
                s.Cikk_Kod = cikk;
                s.Belso = c->FieldByName(QStringLiteral("belso"))->AsBoolean();
                s.Csomag_Tipus = c->FieldByName(QStringLiteral("cikk_csomag_tipus"))->AsInteger();
                belsok << s;
            } else {
                Naploz(S("Meglévő."));
            }
            TBelsoSor& s = belsok[i];
            if (s.Belso != mozgas.Belso)
                throw Exception(S("A mozgás és a cikk típusa eltér (külső <> belső)!"));
            if (!s.Belso)
                continue;
            if (elso) {
                Naploz(S("Belső infok lekérése."));
                std::unique_ptr<TTervixQuery> par(CreateTervixQuery(
                    nullptr, QStringLiteral("select kod, cikk_csomag_tipus, raktar from cikk where cikkszam = :cikkszam")));
                par->ParamByName(QStringLiteral("cikkszam"))->SetAsString(c->FieldByName(QStringLiteral("belsocikkszam"))->AsString());
                par->Open();
                if (!par->IsEmpty()) {
                    s.Belso_Cikk_Kod = par->FieldByName(QStringLiteral("kod"))->AsInteger();
                    s.Belso_Csomag_Tipus = par->FieldByName(QStringLiteral("cikk_csomag_tipus"))->AsInteger();
                    s.Belso_Raktar = par->FieldByName(QStringLiteral("raktar"))->AsFloat();
                }
                Naploz(S("Raktár: ") + FloatToStr(s.Belso_Raktar));
                s.Ktghely_Kod = c->FieldByName(QStringLiteral("cikk_mktghely_kod"))->AsInteger();
                if (s.Belso_Cikk_Kod < 1)
                    throw Exception(S("A belső cikk nem meghatározható, vagy érvénytelen!"));
                if (s.Csomag_Tipus != TervixCikkData::Csomag_Tipus_Nem_Sarzs)
                    throw Exception(S("A külső cikk típusa \"Nem sarzsos\" kell legyen!"));
                if (s.Belso_Csomag_Tipus != TervixCikkData::Csomag_Tipus_Nem_Sarzs)
                    throw Exception(S("A belső cikk típusa \"Nem sarzsos\" kell legyen!"));
                if (Ktghely_Kod() != s.Ktghely_Kod)
                    throw Exception(S("A belső cikk költséghelye eltér a bizonylaton megadott költséghelytől!"));
            }
            s.Mennyiseg -= Bizal->FieldByName(QStringLiteral("MENNYISEG"))->AsFloat() * FIrany;
            Naploz(S("Megnövelt mennyiség: ") + FloatToStr(s.Mennyiseg));
        }
        for (const TBelsoSor& s : belsok) {
            if (!s.Belso)
                continue;
            const double uj = Kerekit4Tizedes(s.Belso_Raktar + s.Mennyiseg);
            Naploz(S("Mennyiség: ") + FloatToStr(s.Mennyiseg) + S(" / Raktár: ") + FloatToStr(s.Belso_Raktar));
            Naploz(S("Módosított raktár: ") + FloatToStr(uj));
            if (uj < 0)
                throw Exception(S("Az adott cikk párján nincs annyi készlet, hogy a művelet végrehajtható legyen!") + CRLF
                                + FloatToStr(s.Mennyiseg) + S(" -> ") + FloatToStr(uj));
        }
    }

    // 7-9: job bag, repeated barcodes, old voucher.
    Naploz(S("Ellenőrzések."));
    if (gb_taska->isEnabled())
        Taska_Belso_Szam(true);
    if (tekercses && !Vonalkod_Ismetlodes_Ellenorzes()) {
        FCsendes_Visszautasitas = true;
        return;
    }
    if (FRegi_Bizfo_Kod > 0) {
        bool volt = false;
        for (Bizal->First(); !Bizal->Eof();)
            if (Bizal->FieldByName(QStringLiteral("MENNYISEG"))->AsFloat() <= 0) {
                volt = true;
                Bizal->Delete();
            } else {
                Bizal->Next();
            }
        if (volt)
            frmTervixMsgDialog::TervixErrorMessage(
                S("A bizonylat tételek között vannak, ahol a mennyiség 0! Ezeket eltávolítjuk!"));
        if (Bizal->IsEmpty())
            throw Exception(S("A törlés után egyetlen bizonylat tétel sem maradt!"));
        QStringList kodok;
        for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
            bool ok = false;
            const int k = Bizal->FieldByName(QStringLiteral("csomag_kod"))->AsString().toInt(&ok);
            if (ok)
                kodok << QString::number(k);
        }
        if (!kodok.isEmpty()) {
            std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
                nullptr, QStringLiteral("select cs.kod, cs.mennyiseg, cs.szamitott_foglalas, cs.mrraktar_kod,"
                                        " mrraktar.raktartipus, mrraktar.nev, cs.helykod  from cikk_csomag cs "
                                        " left join mrraktar on mrraktar.kod = cs.mrraktar_kod ")
                             + QStringLiteral("where cs.kod in (") + kodok.join(QLatin1Char(',')) + QStringLiteral(")")));
            cs->Open();
            QList<int> automata;
            for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
                if (!cs->Locate(QStringLiteral("kod"), Bizal->FieldByName(QStringLiteral("csomag_kod"))->AsString().toInt()))
                    continue;
                Bizal->Edit();
                Bizal->FieldByName(QStringLiteral("csomag_mrraktar_kod"))->SetValue(cs->FieldByName(QStringLiteral("mrraktar_kod"))->Value());
                Bizal->FieldByName(QStringLiteral("csomag_helykod"))->SetAsString(cs->FieldByName(QStringLiteral("helykod"))->AsString());
                Bizal->Post();
                if (cs->FieldByName(QStringLiteral("raktartipus"))->AsInteger() == 2)
                    automata << cs->FieldByName(QStringLiteral("kod"))->AsInteger();
            }
            if (!automata.isEmpty()) {
                if (frmTervixMsgDialog::TervixQuestion(
                        S("A csomag listában vannak automata raktárba helyezett tételek. Kitárolási listára rakhatom őket?")
                        + CRLF + S("Fontos: maga a kitárolás más programból vagy eszközzel végezhető el"))) {
                    for (int k : automata) {
                        auto& mr = TervixBizonylatGenerator::MagasRaktar();
                        if (mr.mrCsomagKitarolasiListanVan && mr.mrCsomagKitarolasiListanVan(1, k))
                            continue;
                        if (!TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(k, false, true, 0, QString(), Now()))
                            throw Exception(Format(S("A kitárolási listára helyezés nem sikerült (csomag kód: %d)!"), {k}));
                    }
                    frmTervixMsgDialog::TervixShowMessage(S("A csomagok kitárolási listára kerültek!"));
                }
                throw Exception(S("A bizonylat nem készíthető el, mivel még vannak csomagok automata raktárban!"));
            }
        }
    }

    // 10-16: the vouchers.
    Naploz(S("A nézet letiltása."));
    bool vanBelso = false;
    for (const TBelsoSor& s : belsok)
        vanBelso = vanBelso || s.Belso;
    auto gen = std::make_unique<TTervixBizonylatGenerator>();
    std::unique_ptr<TTervixBizonylatGenerator> ellen;
    if (vanBelso)
        ellen = std::make_unique<TTervixBizonylatGenerator>();
    Bizal->DisableControls();
    bool siker = false;
    try {
        gen->Uj_Bizonylat_Keszitese(mozgaskod);
        gen->Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
        gen->Partner_Kod_Mezo()->SetAsInteger(pkod > 0 || mozgas.Partner ? pkod : 0);
        gen->Taska_Kod_Mezo()->SetAsInteger(!e_taska->Text().trimmed().isEmpty() || mozgas.Taska ? Taska_Belso_Szam(true)
                                                                                                  : 0);
        if (Ktghely_Kod() != 0 || mozgas.Ktghely) {
            if (Ktghely_Kod() == 0)
                throw Exception(S("A költséghely megadása kötelező, de nincs kitöltve!"));
            gen->KtgHely_Mezo()->SetAsInteger(Ktghely_Kod());
        } else {
            gen->KtgHely_Mezo()->SetAsInteger(0);
        }
        gen->Datum_Mezo()->SetAsDateTime(QDateToDateTime(de_datum->Date()));
        gen->Megjegyzes_Mezo()->SetAsString(e_megjegyzes->Text());
        gen->Szallito_Mezo()->SetAsString(TervixCommonTools::EgySorosSzoveg(e_szallito->Text()));
        gen->Szamla_Mezo()->SetAsString(TervixCommonTools::EgySorosSzoveg(e_szamla->Text()));
        if (ellen) {
            Naploz(S("Ellenoldali bizonylat generátor beállítása."));
            ellen->Uj_Bizonylat_Keszitese(ellenMozgas);
            ellen->Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
            for (const char* m : {"partner", "taska", "ktghely", "datum", "megjegyzes", "szallito", "szamla"})
                ellen->FejMezok()->FieldByName(QString::fromLatin1(m))->SetValue(
                    gen->FejMezok()->FieldByName(QString::fromLatin1(m))->Value());
            Naploz(S(" - kész."));
        }

        Naploz(S("Tételek felvétele."));
        for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
            auto b = [this](const char* n) { return Bizal->FieldByName(QString::fromLatin1(n)); };
            const QString raktar = b("csomag_mrraktar_kod")->IsNull() ? QString() : b("csomag_mrraktar_kod")->AsString();
            if (tekercses) {
                TSelejtRaktar_Mozgatas_Info info;
                QString uzenet;
                if (!TervixBizonylatGenerator::Selejt_Raktarba_Mozgatas_Ellenorzes(
                        b("csomag_kod")->AsString().toInt(), nullptr, false, b("kulso_azo")->AsString(), info, uzenet,
                        raktar.toInt()))
                    throw Exception(uzenet);
            }
            QString csomagKod = b("csomag_kod")->AsString();
            gen->Csomag_Hozzaadasa(b("CIKK")->AsInteger(), b("MENNYISEG")->AsFloat(), b("ERTEK")->AsFloat(),
                                   b("csomag_bontva")->AsBoolean(), raktar, b("csomag_helykod")->AsString(),
                                   b("csk_kod")->AsString(), b("kulso_azo")->AsString(), csomagKod);
            if (ellen) {
                int i = 0;
                while (i < belsok.size() && belsok[i].Cikk_Kod != b("CIKK")->AsInteger())
                    ++i;
                if (i == belsok.size())
                    throw Exception(S("A belső cikk nem meghatározható, vagy érvénytelen!"));
                if (belsok[i].Belso) {
                    Naploz(S("Belsős ellenoldali tétel hozzáadása."));
                    QString ures;
                    ellen->Csomag_Hozzaadasa(belsok[i].Belso_Cikk_Kod, b("MENNYISEG")->AsFloat(), b("ERTEK")->AsFloat(),
                                             b("csomag_bontva")->AsBoolean(), raktar, b("csomag_helykod")->AsString(),
                                             b("csk_kod")->AsString(), b("kulso_azo")->AsString(), ures);
                    Naploz(S("Belsős ellenoldali tétel kész."));
                }
            }
        }

        Naploz(S("Zárható a tranzakció: ") + kxsystools::BoolToYesNo(!ellen));
        gen->Bizonylat_Mentese(QString(), !ellen, 0, true);
        if (ellen) {
            Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT MENTÉSE ------"));
            ellen->Bizonylat_Mentese(QString(), true, 0, false);
            Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT MENTÉS VÉGE ------"));
        }
        Mentett_Bizonylatok << gen->Elkeszult_Bizonylat_Kod();
        if (ellen)
            Mentett_Bizonylatok << ellen->Elkeszult_Bizonylat_Kod();

        const bool csendes = TervixCommonTools::IsCsendesBizonylatMentes();
        gen->Bizonylat_Elkeszulte_Utani_Muveletek(csendes);
        if (ellen) {
            Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT UTÓMŰVELETEK ------"));
            ellen->Bizonylat_Elkeszulte_Utani_Muveletek(csendes);
            Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT UTÓMŰVELETEK VÉGE ------"));
            if (tekercses && TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc) {
                TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc(gen->Elkeszult_Bizonylat_Kod(), false);
                TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc(ellen->Elkeszult_Bizonylat_Kod(), false);
            }
        }
        Naploz(S("Az elkészült bizonylat száma: ") + gen->Elkeszult_Bizonylat_Szam());
        for (const TKXKeyValueRec& p : gen->Letrehozott_Csomag_Kodok())
            Naploz(p.Key + QStringLiteral("=") + p.Value.toString());
        if (TNyomdaProfil::Aktualis().Csalad1() && !FTomegesBevetelezes)
            frmTervixMsgDialog::TervixShowMessage(S("A bizonylat száma: ") + gen->Elkeszult_Bizonylat_Szam());
        Naploz(S("Adathalmazok bezárása."));
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
        siker = true;
    } catch (const Exception& e) {
        NaplozHiba(S("Bizonylat rögzítési hiba: ") + e.Message());
        if (GlobalPgConnection && GlobalPgConnection->InTransaction()) {
            QString szoveg;
            TervixQuery::TryRollbackTransaction(szoveg);
            Naploz(S("Tr. zárása: ") + szoveg);
        }
        Naploz(S("A nézet engedélyezése mindenképpen."));
        Bizal->EnableControls();
        Naploz(S("Erőforrások felszabadítása."));
        ellen.reset();
        gen.reset();
        Naploz(S(" - kész."));
        throw Exception(S(MentesiHiba) + e.Message());
    }
    if (siker) {
        Naploz(S("Tétel halmaz bezárása."));
        Bizal->EnableControls();
        Bizal->Close();
    }
    Naploz(S("A nézet engedélyezése mindenképpen."));
    Naploz(S("Erőforrások felszabadítása."));
    ellen.reset();
    gen.reset();
    Naploz(S(" - kész."));
}
