/*
 * Builds the descriptions of a family of SOAP services, their types and operations, and converts
 * filled request objects into SOAP records and answers into rows. Types are written as short text
 * lines, "Name: member type, ...", completed by Rec and merged by Types into the interface's type
 * map under a chosen namespace. Operation adds the request and response wrappers and the operation
 * entry, and Entitasok and ReadsByTwo generate whole groups of operations from a few names. The
 * public functions build their description on the first call and keep it. The names set by the
 * Record functions must match the member names in these texts.
 */
#include "interfaces/dodez/dodez_proxyk.h"

#include <initializer_list>

namespace DodezProxyk {

namespace {

// The leading blank separates the member name from its type when this is appended, so "ID" becomes
// "ID string". It is a namespace-scope object, so the builders should not be run from the static
// initialiser of another source file, where it may not be set up yet.
const QString Str = QStringLiteral(" string");

// "Class: A, B, C" with every member text; "Member Type" keeps its type.
QString Rec(const char* Name, const char* Members)
{
    // Rec("TIDkResponse", "Msg, Data TIDRemotable[]") gives "TIDkResponse: Msg string, Data
    // TIDRemotable[]" and a line end. The line end matters, because callers join several Rec
    // results with + into one text that must hold one type per line.
    QStringList out;
    for (const QString& raw : QString::fromLatin1(Members).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString m = raw.trimmed();
        // A blank left after trimming is the sign that the member names its own type. Without the
        // trim, the blank after the comma would make a plain " DBUser" look typed and it would get
        // no type.
        out << (m.contains(QLatin1Char(' ')) ? m : m + Str);
    }
    return QString::fromLatin1(Name) + QStringLiteral(": ") + out.join(QStringLiteral(", ")) + QLatin1Char('\n');
}

// Adds the record lines under a type namespace.
void Types(TSoapInterfaceReg& I, const QString& Namespace, const QString& Text)
{
    // The parsing goes into a scratch interface that carries the wanted namespace, so I.Namespace,
    // which the operation wrappers are registered under, stays unchanged.
    TSoapInterfaceReg part;
    part.Name = I.Name;
    part.Namespace = Namespace;
    soapregistry::AddTypes(part, Text, true);
    // The map is keyed by the type name alone, not by namespace. A later type of the same name
    // replaces the earlier one, so names must be unique across all the namespaces of one
    // interface.
    for (auto& [name, t] : part.Types)
        I.Types[name] = t;
}

// Registers one RPC operation: a type for the request wrapper, a type for the response wrapper,
// and the entry that ties them together. Params must be fully typed ("SessionID string"), because
// it does not pass through Rec, where a missing type would be filled in as text.
void Operation(TSoapInterfaceReg& I, const QString& Name, const QString& Params, const QString& Response)
{
    // CloseSession, for instance, yields the two lines "CloseSession: SessionID string" and
    // "CloseSessionResponse: return TSessionResponse". An empty Response leaves the second type
    // without members. The wrappers share the type map with the data records; the leading T of a
    // record such as TGetNyelvResponse keeps it apart from the wrapper GetNyelvResponse.
    Types(I, I.Namespace,
          Name + QStringLiteral(": ") + Params + QLatin1Char('\n') + Name + QStringLiteral("Response: ")
              + (Response.isEmpty() ? QString() : QStringLiteral("return ") + Response) + QLatin1Char('\n'));
    // The operation refers to its wrappers by name, so the request type must be called exactly
    // like the operation and the response type must end in "Response", as in the text registered
    // just above.
    I.Operations << TSoapOperationReg{Name, Name, Name, Name + QStringLiteral("Response")};
}

// Shorthand for operations written out by hand with plain literals; an empty Response means that
// the operation returns nothing.
void Op(TSoapInterfaceReg& I, const char* Name, const char* Params, const char* Response)
{
    Operation(I, QString::fromLatin1(Name), QString::fromLatin1(Params), QString::fromLatin1(Response));
}

// Starts a description with the settings and records the services have in common. Name and
// Namespace are separate because two differently named interfaces can use one namespace, as those
// built by MakeAlap and MakeKozos do.
TSoapInterfaceReg Interface(const QString& Name, const QString& Namespace)
{
    TSoapInterfaceReg I;
    I.Name = Name;
    I.Namespace = Namespace;
    I.Encoding = QStringLiteral("utf-8");
    // The text %operationName% goes into the setting literally; nothing here replaces it with the
    // name of an operation.
    I.SoapAction = Namespace + QStringLiteral("#%operationName%");
    I.Style = TSoapStyle::RpcEncoded;
    // The shared records, the same in every service.
    Types(I, QString::fromLatin1(CommonNamespace),
          Rec("TConn", "DBAlias, DBUser, DBPassword") + Rec("TIDRemotable", "ID")
              + Rec("TTransIDRemotable", "TransID, RecordCount") + Rec("TIDkResponse", "Msg, Data TIDRemotable[]")
              + Rec("TTransIDResponse", "Msg, Data TTransIDRemotable"));
    return I;
}

// The six shapes of an entity's operations.
struct TEntitas {
    // The name in the singular, used for the Get, Insert and Update operations.
    const char* Entitas;      // Nyelv
    // The name in the plural, used for the list Get, Prepare and Fetch. It is given separately
    // because the plural ending varies: Nyelvek, Devizak, Szamlak.
    const char* Lista;        // Nyelvek
    // A comma-separated list in which each name becomes a text parameter of its own, in the order
    // written.
    const char* Kulcs;        // the single read's key parameters
    // The members are tested by their first character, so "no value" must be an empty string and
    // never a null pointer.
    const char* Irasok;       // "" none; "T" Adatok as one text; else the array type of Adatok
    // Spelled out because it cannot be derived from the entity name: Afakulcs answers with
    // TGetAfaKulcsResponse, with a capital K.
    const char* Egy;          // single response
    const char* Tobb;         // list response
    const char* Osztaly;      // data class
    // The default lets rows without a parent leave the member out of the table.
    const char* Szulo = "";   // a parent id before Mezo in the list reads
};

// Turns each table row into two response types and four read operations, plus Insert and Update
// when Irasok is not empty. The data classes themselves are not created here, so the caller
// registers them with Rec. OwnNamespace applies to the response types; the wrappers of the
// operations go under the interface's own namespace.
void Entitasok(TSoapInterfaceReg& I, const QString& OwnNamespace, std::initializer_list<TEntitas> List)
{
    // The response types of the whole table are collected first and parsed in a single call. The
    // single read returns Data as one record, the list reads return it as an array of the same
    // class.
    QString types;
    for (const TEntitas& e : List) {
        const QString cls = QString::fromLatin1(e.Osztaly);
        types += QString::fromLatin1(e.Egy) + QStringLiteral(": Msg string, Data ") + cls + QLatin1Char('\n');
        types += QString::fromLatin1(e.Tobb) + QStringLiteral(": Msg string, Data ") + cls + QStringLiteral("[]\n");
    }
    Types(I, OwnNamespace, types);
    for (const TEntitas& e : List) {
        const QString ent = QString::fromLatin1(e.Entitas), lista = QString::fromLatin1(e.Lista);
        // Kulcs "Torzs_ID, FSzlatip_Kod, Idoszak_ID" becomes ", Torzs_ID string, FSzlatip_Kod
        // string, Idoszak_ID string". The leading comma is wanted, since the text is appended to
        // "SessionID string, Conn TConn".
        QString key;
        for (const QString& k : QString::fromLatin1(e.Kulcs).split(QLatin1Char(','), Qt::SkipEmptyParts))
            key += QStringLiteral(", ") + k.trimmed() + Str;
        // The parent id goes before Mezo and Ertek, and only into the list reads. TermekjegyzekAfa
        // has TJegyz_ID here, so GetTermekjegyzekAfak takes SessionID, Conn, TJegyz_ID, Mezo and
        // Ertek, while GetTermekjegyzekAfa takes just the ID as its key.
        const QString szulo = *e.Szulo ? QStringLiteral(", ") + QString::fromLatin1(e.Szulo) + Str : QString();
        // Get and Prepare share one parameter list, so a list can be asked for whole or in
        // portions with the same filter.
        const QString lp = QStringLiteral("SessionID string, Conn TConn") + szulo + QStringLiteral(", Mezo string, Ertek string");
        Operation(I, QStringLiteral("Get") + ent, QStringLiteral("SessionID string, Conn TConn") + key, QString::fromLatin1(e.Egy));
        Operation(I, QStringLiteral("Get") + lista, lp, QString::fromLatin1(e.Tobb));
        Operation(I, QStringLiteral("Prepare") + lista, lp, QStringLiteral("TTransIDResponse"));
        // Fetch repeats neither the connection nor the filter. It takes the TransID that the
        // Prepare answer carries in its Data, along with a Size, and returns the same list type as
        // Get, so one reader can handle both ways.
        Operation(I, QStringLiteral("Fetch") + lista, QStringLiteral("SessionID string, TransID string, Size int"),
                  QString::fromLatin1(e.Tobb));
        // Entities with an empty Irasok, such as Nyelv or Deviza, are read-only and end with the
        // four operations above.
        if (*e.Irasok) {
            // "T" gives InsertRaktar a plain text parameter Adatok, while TMertekegysegRemotable
            // gives InsertMertekegyseg an array of that class. "T" is therefore reserved and
            // cannot serve as a class name here.
            const QString adatok = QString::fromLatin1(e.Irasok) == QLatin1String("T")
                                       ? QStringLiteral("Adatok string")
                                       : QStringLiteral("Adatok>Adatok ") + QString::fromLatin1(e.Irasok) + QStringLiteral("[]");
            // Insert and Update differ in nothing but their name. Both take an array and answer
            // with TIDkResponse, whose Data is a list of identifiers.
            for (const char* w : {"Insert", "Update"})
                Operation(I, QString::fromLatin1(w) + ent, QStringLiteral("SessionID string, Conn TConn, ") + adatok,
                          QStringLiteral("TIDkResponse"));
        }
    }
}

// Registers the Get, Prepare and Fetch operations of a list selected by two fixed text keys
// instead of Mezo and Ertek. There is no single read and no write, which is why these lists are
// not rows of an Entitasok table. It registers no response type: Resp must come from the caller's
// own records.
void ReadsByTwo(TSoapInterfaceReg& I, const char* Lista, const char* A, const char* B, const char* Resp)
{
    const QString lista = QString::fromLatin1(Lista);
    // For KeszletMennyiseg this gives "SessionID string, Conn TConn, Raktar_Kod string, Cikk_ID
    // string". Passing both names in one arg call fills the two places in a single pass.
    const QString p = QStringLiteral("SessionID string, Conn TConn, %1 string, %2 string")
                          .arg(QString::fromLatin1(A), QString::fromLatin1(B));
    Operation(I, QStringLiteral("Get") + lista, p, QString::fromLatin1(Resp));
    Operation(I, QStringLiteral("Prepare") + lista, p, QStringLiteral("TTransIDResponse"));
    Operation(I, QStringLiteral("Fetch") + lista, QStringLiteral("SessionID string, TransID string, Size int"),
              QString::fromLatin1(Resp));
}

// Describes the base service: sessions, parameters, connection tests and users. Name is a
// parameter because two interfaces are built from it; they differ in the name alone, and the
// namespace is the same for both.
TSoapInterfaceReg MakeAlap(const QString& Name)
{
    TSoapInterfaceReg I = Interface(Name, QStringLiteral("urn:SOAPInterface-IL3sInterfaceSOAPServer"));
    // A type without members, in a namespace of its own. It needs a separate Types call because
    // one call covers a single namespace.
    Types(I, QStringLiteral("urn:StatusHandler"), QStringLiteral("TSOAPServerStatus:\n"));
    Types(I, QStringLiteral("urn:Remotable_Global"),
          Rec("TSOAPServerInfoRemotable",
              "ApacheVersion, L3sInterfaceVersion, SOAPServerModules string[], SOAPServerModuleVersions string[]")
              + Rec("TTestConnectRemotable", "DBSQLDialect, DBVerzio, Nev")
              + Rec("TFelhasznaloRemotable", "ID, FelhasznaloNev, Nev, Jelszo, EMail, Tiltott, Admin, VVJog")
              + Rec("TSOAPServerStatusRemotable", "SOAPServerStatus TSOAPServerStatus")
              + Rec("TParametersRemotable", "DecSep, DateSep, SDF, OrigError, Lang, ConnL3s, ConnPlds string[]")
              + Rec("TWarningBehaviorRemotable", "WarningBehavior") + Rec("TSessionRemotable", "SessionID")
              + Rec("TSOAPServerInfoResponse", "Msg, Data TSOAPServerInfoRemotable")
              + Rec("TSetSOAPServerStatusResponse", "Msg, Data TSOAPServerStatusRemotable")
              + Rec("TSessionResponse", "Msg, Data TSessionRemotable")
              + Rec("TWarningBehaviorResponse", "Msg, Data TWarningBehaviorRemotable")
              + Rec("TParametersResponse", "Msg, Data TParametersRemotable")
              + Rec("TTestConnectResponse", "Msg, Data TTestConnectRemotable")
              + Rec("TGetFelhasznaloResponse", "Msg, Data TFelhasznaloRemotable")
              + Rec("TGetFelhasznalokResponse", "Msg, Data TFelhasznaloRemotable[]"));
    // The empty parameter text makes a request wrapper without members. This call and the two
    // StartSession operations take no SessionID, as they can come before a session exists; the
    // session calls return it in the Data of TSessionResponse.
    Op(I, "GetSOAPServerInfo", "", "TSOAPServerInfoResponse");
    Op(I, "SetSOAPServerStatus", "Status TSOAPServerStatus, Password string", "TSetSOAPServerStatusResponse");
    Op(I, "StartSession", "L3sConn TConn", "TSessionResponse");
    Op(I, "StartSession2", "L3sConn TConn, TimeOut int", "TSessionResponse");
    Op(I, "CloseSession", "SessionID string", "TSessionResponse");
    Op(I, "GetWarningBehavior", "SessionID string", "TWarningBehaviorResponse");
    Op(I, "SetWarningBehavior", "SessionID string, WB string", "TWarningBehaviorResponse");
    Op(I, "GetParameters", "SessionID string", "TParametersResponse");
    Op(I, "SetParameters", "SessionID string, DecSep string, DateSep string, SDF string, OrigError string, Lang string",
       "TParametersResponse");
    Op(I, "InitPldDB", "SessionID string, ConnPld TConn", "TTestConnectResponse");
    Op(I, "TestConnect", "SessionID string, Conn TConn", "TTestConnectResponse");
    // The user operations have the same six shapes that Entitasok generates but are written out,
    // because their connection parameter is called L3sConn and the table would name it Conn.
    Op(I, "GetFelhasznalo", "SessionID string, L3sConn TConn, ID string", "TGetFelhasznaloResponse");
    Op(I, "GetFelhasznalok", "SessionID string, L3sConn TConn, Mezo string, Ertek string", "TGetFelhasznalokResponse");
    Op(I, "PrepareFelhasznalok", "SessionID string, L3sConn TConn, Mezo string, Ertek string", "TTransIDResponse");
    Op(I, "FetchFelhasznalok", "SessionID string, TransID string, Size int", "TGetFelhasznalokResponse");
    Op(I, "InsertFelhasznalo", "SessionID string, L3sConn TConn, Adatok TFelhasznaloRemotable[]", "TIDkResponse");
    Op(I, "UpdateFelhasznalo", "SessionID string, L3sConn TConn, Adatok TFelhasznaloRemotable[]", "TIDkResponse");
    // The empty response means that the wrapper has no return member, so unlike the other
    // operations here this one describes no Msg to read.
    Op(I, "UpdateFelhasznaloJelszo",
       "SessionID string, L3sConn TConn, Felhasznalo string, JelenlegiJelszo string, UjJelszo string", "");
    return I;
}

// Describes the service of shared master data such as currencies, units, ledger accounts and
// storage places. Like MakeAlap it serves two interface names under one namespace, so a change
// here reaches both.
TSoapInterfaceReg MakeKozos(const QString& Name)
{
    TSoapInterfaceReg I = Interface(Name, QStringLiteral("urn:SOAPInterface_Kozos-IL3sInterfaceSOAPServer_Kozos"));
    const QString ns = QStringLiteral("urn:Remotable_Kozos");
    // The records used by the tables below are defined here. TGetArfolyamokResponse has to be
    // written out as well, because ReadsByTwo does not create it; both kinds of exchange-rate list
    // answer with it.
    Types(I, ns,
          Rec("TFizetesiModRemotable", "ID, Kod, RMegn, Megn, HMegn, Esed") + Rec("TMertekegysegRemotable", "ID, Kod, Nev")
              + Rec("TNyelvRemotable", "Kod, Megnevezes") + Rec("TSzervezetiEgysegRemotable", "ID, Tipus, Kod, Nev")
              + Rec("TKontirozasBekinalasRemotable",
                    "Torzs_ID, FSzlaTip_Kod, Fkisz_ID, Iktip_Kod, Ikt_T_Kod, Szla, Szla2, Minosit1, Minosit2, ESzla, "
                    "ESzla2, EMinosit1, EMinosit2")
              + Rec("TArfolyamRemotable", "Tip, Bank_ID, Deviza_Kod, Datum, Egys, Vetel, Kozep, Eladas")
              + Rec("TTarolohelyRemotable", "ID, Kod, Megn, Szerv_ID, Szem_ID, Szem_Nev, Ugyf_ID, UCim_Gysor")
              + Rec("TKod15Remotable", "ID, Tipus, Kod, Nev")
              + Rec("TAfatipusRemotable", "ID, Kod, Nev, SV, Afa_Kulcs, Forditott, FordRogz, NemVissza")
              + Rec("TIktatokonyvtipusRemotable", "Kod, Megnevezes")
              + Rec("TTermekjegyzekAfaRemotable", "ID, TJegyz_ID, Afa_Kulcs, Ervkezd, Ervveg")
              + Rec("TAfabevallastipusRemotable", "Kod, Megnevezes") + Rec("TKontirozastipusRemotable", "Kod, Megnevezes")
              + Rec("TTermekjegyzekRemotable", "ID, TJTip_Kod, Kod, Nev, Afak TTermekjegyzekAfaRemotable[]")
              + Rec("TSzamlaRemotable",
                    "ID, Fkisz_ID, Szamla, Szlanev, KovSzla, Ervkezd, Ervveg, Leiras, Foglalt, Min1SzabalyTip, "
                    "Min2SzabalyTip, Min3SzabalyTip, Min4SzabalyTip, Min5SzabalyTip")
              + Rec("TIktatokonyvRemotable",
                    "ID, Iktip_Kod, Kod, Megnevezes, UCim_Gysor, UBank_Gysor, DevizaKod, Deviza, Feldolgozas, Proforma, "
                    "Nyom_db, Fuggetlen")
              + Rec("TMinositesRemotable", "ID, Kod, Megn, Csoport_ID, Ervkezd, Ervveg")
              + Rec("TAfakulcsRemotable", "Kulcs, Ervkezd, Ervveg")
              + Rec("TDevizaRemotable", "Kod, Megnevezes, Egys, Eur_KArfoly, Ervkezd, Ervveg")
              + Rec("TIdoszakRemotable",
                    "ID, IdNev, Kezdet, Veg, Nyitva, PIktato, Minosit1, Minosit2, MinAlt, AE_KellKerek, AE_Leker, "
                    "AE_Felker, Leiras, Iktuto, KT_LJ, KT_GY, KT_Konyvel")
              + Rec("TGetKontirozasbekinalasResponse", "Msg, Data TKontirozasBekinalasRemotable")
              + Rec("TGetKontirozasbekinalasokResponse", "Msg, Data TKontirozasBekinalasRemotable[]")
              + Rec("TGetArfolyamokResponse", "Msg, Data TArfolyamRemotable[]"));
    // The rows are positional, so the order of the members of TEntitas must be kept. An empty
    // fourth value makes the entity read-only, and an eighth value adds a parent id to its list
    // reads.
    Entitasok(I, ns,
              {{"Nyelv", "Nyelvek", "Kod", "", "TGetNyelvResponse", "TGetNyelvekResponse", "TNyelvRemotable"},
               {"Mertekegyseg", "Mertekegysegek", "ID", "TMertekegysegRemotable", "TGetMertekegysegResponse",
                "TGetMertekegysegekResponse", "TMertekegysegRemotable"},
               {"FizetesiMod", "FizetesiModok", "ID", "TFizetesiModRemotable", "TGetFizetesiModResponse",
                "TGetFizetesiModokResponse", "TFizetesiModRemotable"},
               {"Afakulcs", "Afakulcsok", "Kulcs", "", "TGetAfaKulcsResponse", "TGetAfaKulcsokResponse", "TAfakulcsRemotable"},
               {"Deviza", "Devizak", "Kod", "", "TGetDevizaResponse", "TGetDevizakResponse", "TDevizaRemotable"},
               {"Idoszak", "Idoszakok", "ID", "", "TGetIdoszakResponse", "TGetIdoszakokResponse", "TIdoszakRemotable"},
               {"Szamla", "Szamlak", "ID", "", "TGetSzamlaResponse", "TGetSzamlakResponse", "TSzamlaRemotable"},
               {"Minosites", "Minositesek", "ID", "TMinositesRemotable", "TGetMinositesResponse", "TGetMinositesekResponse",
                "TMinositesRemotable"},
               {"Iktatokonyv", "Iktatokonyvek", "ID", "", "TGetIktatokonyvResponse", "TGetIktatokonyvekResponse",
                "TIktatokonyvRemotable"},
               {"Termekjegyzek", "Termekjegyzekek", "ID", "TTermekjegyzekRemotable", "TGetTermekjegyzekResponse",
                "TGetTermekjegyzekekResponse", "TTermekjegyzekRemotable"},
               {"TermekjegyzekAfa", "TermekjegyzekAfak", "ID", "TTermekjegyzekAfaRemotable", "TGetTermekjegyzekAfaResponse",
                "TGetTermekjegyzekAfakResponse", "TTermekjegyzekAfaRemotable", "TJegyz_ID"},
               {"Iktatokonyvtipus", "Iktatokonyvtipusok", "Kod", "", "TGetIktatokonyvtipusResponse",
                "TGetIktatokonyvtipusokResponse", "TIktatokonyvtipusRemotable"},
               {"Kontirozastipus", "Kontirozastipusok", "Kod", "", "TGetKontirozastipusResponse",
                "TGetKontirozastipusokResponse", "TKontirozastipusRemotable"},
               {"Afabevallastipus", "Afabevallastipusok", "Kod", "", "TGetAfabevallastipusResponse",
                "TGetAfabevallastipusokResponse", "TAfabevallastipusRemotable"},
               {"Afatipus", "Afatipusok", "ID", "", "TGetAfatipusResponse", "TGetAfatipusokResponse", "TAfatipusRemotable"},
               {"KontirozasBekinalas", "KontirozasBekinalasok", "Torzs_ID, FSzlatip_Kod, Idoszak_ID",
                "TKontirozasBekinalasRemotable", "TGetKontirozasbekinalasResponse", "TGetKontirozasbekinalasokResponse",
                "TKontirozasBekinalasRemotable", "Torzs_ID"},
               {"SzervezetiEgyseg", "SzervezetiEgysegek", "ID", "TSzervezetiEgysegRemotable",
                "TGetSzervezetiEgysegResponse", "TGetSzervezetiEgysegekResponse", "TSzervezetiEgysegRemotable"},
               {"Tarolohely", "Tarolohelyek", "ID", "TTarolohelyRemotable", "TGetTarolohelyResponse",
                "TGetTarolohelyekResponse", "TTarolohelyRemotable"},
               {"Kod15", "Kod15ok", "ID", "TKod15Remotable", "TGetKod15Response", "TGetKod15okResponse", "TKod15Remotable"}});
    ReadsByTwo(I, "DevizaArfolyamok", "Bank_ID", "Deviza_Kod", "TGetArfolyamokResponse");
    ReadsByTwo(I, "ValutaArfolyamok", "Bank_ID", "Deviza_Kod", "TGetArfolyamokResponse");
    // The exchange-rate reads take the date as a third parameter.
    for (const char* op : {"GetDevizaArfolyamok", "PrepareDevizaArfolyamok", "GetValutaArfolyamok", "PrepareValutaArfolyamok"}) {
        // This must run after ReadsByTwo. Indexing the map with a name not yet registered would
        // create an empty type, and last() needs at least one member. The Fetch operations are
        // left out of the loop because they carry just the session, the TransID and the Size.
        TSoapTypeReg& t = I.Types[QString::fromLatin1(op)];
        // Copying the last member, Deviza_Kod, takes over its text type and other settings. It has
        // to be a copy: through a reference, the renaming would change Deviza_Kod itself.
        TSoapMemberReg datum = t.Members.last();
        // Both names are replaced; with the old WireName left in, the new member would still bear
        // the wire name of the currency code. GetDevizaArfolyamok ends up with SessionID, Conn,
        // Bank_ID, Deviza_Kod and Datum.
        datum.Name = datum.WireName = QStringLiteral("Datum");
        t.Members << datum;
    }
    return I;
}

// Describes the stock service: stores, movement kinds, job numbers, stock quantities and the
// posting of vouchers. Name and namespace are fixed inside, since a single interface is built from
// it.
TSoapInterfaceReg MakeKeszlet()
{
    TSoapInterfaceReg I =
        Interface(QStringLiteral("IL3sInterfaceSOAPServer_Keszlet"), QStringLiteral("urn:SOAPInterface_Keszlet-IL3sInterfaceSOAPServer_Keszlet"));
    const QString ns = QStringLiteral("urn:Remotable_Keszlet");
    // TKeszletBizonylatRemotable and TKeszletBizonylatTetelRemotable are the records filled by the
    // Record functions at the end, so a member added or renamed here has to be changed there too.
    // Spelling is taken over as written: TKeszletBizonylatIDRemotable has a lower-case id, other
    // records ID.
    Types(I, ns,
          Rec("TRaktarTipusRemotable", "Kod, Nev, Konyvel")
              + Rec("TINTKeszletBizonylatTetelRemotable",
                    "ID, INT_KTBF_ID, Gysor, KTFJ_ID, Db, Mert_ID, Egys_Ar, Dev_Kod, Szallitoi_Cikkszam, VKod, VKod2, "
                    "Sarzs, Lejarat, Gyartas")
              + Rec("TINTKeszletBizonylatRemotable",
                    "ID, KulsoRendszer, Kulso_Kod, MTip, Ktrk_kod, Cel_Ktrk_kod, Konyvdat, Ugyf_ID, "
                    "Tetelek TINTKeszletBizonylatTetelRemotable[]")
              + Rec("TKeszletMennyisegRemotable", "Raktar_Kod, Cikk_ID, Keszlet_db, Foglalt_db, Min_db, RKot_db, Max_db")
              + Rec("TEgyediTervixTetelesKeszletBizonylatTetelRemotable",
                    "ID, GySor, Cikk_Kod, DB, Mert_Kod, BeszAr, ElszAr, MErtek, Dev_Kod, Dev_BeszAr, Dev_MErtek, "
                    "MErtek_Besz, BeszAr_e, MErtek_e, MErtek_besz_e, Sarzs, Kod1, Kod2, Kod3, Kod4, Kod5")
              + Rec("TEgyediTervixTetelesKeszletBizonylatRemotable",
                    "ID, KTRK_Kod, KTMN_Kod, BizDat, Hivszam, Szoveg, ST_Flag, "
                    "Tetelek TEgyediTervixTetelesKeszletBizonylatTetelRemotable[]")
              + Rec("TKeszletBizonylatIDRemotable", "id, fkisz_id, iktip_kod, ikt_t_kod, erv, iktatoszam, k_flag")
              + Rec("TMunkaszamRemotable", "ID, Kod, Nev, Tol, Ig") + Rec("TMozgasnemRemotable", "ID, Kod, Nev, Ftlen, MTip")
              + Rec("TKeszletBizonylatTetelRemotable",
                    "ID, KTBF_ID, Gysor, KTFJ_ID, Db, Mert_ID, BeszAr, ElszAr, MErtek, THely_ID, Sarzs, Kod1, Kod2, "
                    "Kod3, Kod4, Kod5, Artip_Kod")
              + Rec("TKeszletBizonylatRemotable",
                    "ID, Hivszam, Ktrk_ID, Konyvdat, MTip, MNem, Mtftlen, Szoveg, Ugyf_ID, Szerv_ID, Ktms_ID, "
                    "Ikt_T_Kod, Utalv_ID, K_Flag, Egyeb1, Tetelek TKeszletBizonylatTetelRemotable[]")
              + Rec("TMozgasnemTipusRemotable", "Kod, Megnevezes")
              + Rec("TRaktarRemotable", "ID, Kod, Nev, Tip, Jelleg, Ugyf_ID") + Rec("TRaktarJellegRemotable", "Kod, Nev")
              + Rec("TInsertKeszletBizonylatResponse", "Msg, Data TKeszletBizonylatIDRemotable[]")
              + Rec("TGetKeszletMennyisegResponse", "Msg, Data TKeszletMennyisegRemotable[]")
              + Rec("TGetEgyediTervixTetelesKeszletBizonylatokResponse",
                    "Msg, Data TEgyediTervixTetelesKeszletBizonylatRemotable[]"));
    // Store, store character, movement kind and job number have "T", so their Insert and Update
    // take Adatok as a single text and not as an array of the records used for reading them.
    Entitasok(I, ns,
              {{"RaktarTipus", "RaktarTipusok", "Kod", "", "TGetRaktarTipusResponse", "TGetRaktarTipusokResponse",
                "TRaktarTipusRemotable"},
               {"RaktarJelleg", "RaktarJellegek", "Kod", "T", "TGetRaktarJellegResponse", "TGetRaktarJellegekResponse",
                "TRaktarJellegRemotable"},
               {"Raktar", "Raktarak", "ID", "T", "TGetRaktarResponse", "TGetRaktarakResponse", "TRaktarRemotable"},
               {"MozgasnemTipus", "MozgasnemTipusok", "Kod", "", "TGetMozgasnemTipusResponse",
                "TGetMozgasnemTipusokResponse", "TMozgasnemTipusRemotable"},
               {"Mozgasnem", "Mozgasnemek", "Kod", "T", "TGetMozgasnemResponse", "TGetMozgasnemekResponse",
                "TMozgasnemRemotable"},
               {"Munkaszam", "Munkaszamok", "Kod", "T", "TGetMunkaszamResponse", "TGetMunkaszamokResponse",
                "TMunkaszamRemotable"}});
    // The answer differs from that of the two INT variants below: Data is a list of
    // TKeszletBizonylatIDRemotable, which carries the registry fields iktatoszam and k_flag beside
    // the id, where TIDkResponse gives bare identifiers.
    Op(I, "InsertKeszletBizonylat", "SessionID string, Conn TConn, Adatok TKeszletBizonylatRemotable[]",
       "TInsertKeszletBizonylatResponse");
    Op(I, "InsertINTKeszletBizonylat", "SessionID string, Conn TConn, Adatok TINTKeszletBizonylatRemotable[]", "TIDkResponse");
    Op(I, "InsertINTKeszletBizonylatVKodFelold", "SessionID string, Conn TConn, Adatok TINTKeszletBizonylatRemotable[]",
       "TIDkResponse");
    // Both response types used by these two calls are among the records registered above, as
    // ReadsByTwo expects.
    ReadsByTwo(I, "KeszletMennyiseg", "Raktar_Kod", "Cikk_ID", "TGetKeszletMennyisegResponse");
    ReadsByTwo(I, "EgyediTervixTetelesKeszletBizonylatok", "Raktar_Kod", "Mozgasnem",
               "TGetEgyediTervixTetelesKeszletBizonylatokResponse");
    return I;
}

// Describes the item service: items with their prices, units, tariff codes, ledger accounts and
// foreign names.
TSoapInterfaceReg MakeCikk()
{
    TSoapInterfaceReg I =
        Interface(QStringLiteral("IL3sInterfaceSOAPServer_Cikk"), QStringLiteral("urn:SOAPInterface_Cikk-IL3sInterfaceSOAPServer_Cikk"));
    const QString ns = QStringLiteral("urn:Remotable_Cikk");
    // TCikkRemotable nests arrays of the other item records, and those records are also entities
    // of their own in the table below. A change to TCikkArRemotable, for example, therefore
    // affects both the whole-item operations and the price operations.
    Types(I, ns,
          Rec("TCikkArRemotable",
              "ID, Tip, Ugyf_ID, Termek_ID, Artip_ID, Tol, Ig, Ar, FMod_ID, DevNem, UgyfelCsop_ID, CikkCsop_ID, "
              "MennyTol, MennyIg")
              + Rec("TCikkMertekegysegRemotable",
                    "ID, FJ_ID, Poz, Mert_ID, Szorzo, Szelesseg, Hosszusag, Magassag, Terfogat, Suly, Netto_Suly, "
                    "SzlaMert, AlapKTBizMert")
              + Rec("TCikkIdegenNevRemotable", "Termek_ID, Nyelv_Kod, Megnevezes")
              + Rec("TCikkTermekjegyzekRemotable", "ID, KTFJ_ID, TJegyz_ID, Tol, Ig")
              + Rec("TCikkSzamlaRemotable",
                    "Torzs_ID, FSzlaTip_Kod, Fkisz_ID, Iktip_Kod, Ikt_T_Kod, Szla, Szla2, Minosit1, Minosit2, ESzla, "
                    "ESzla2, EMinosit1, EMinosit2")
              + Rec("TCikkRemotable",
                    "ID, KTFlag, Kod, Nev, Kod2, Nev2, Ervenyes, Csop_ID, Ertkep, Alap_Vonalkod, Arak TCikkArRemotable[], "
                    "Mertekegysegek TCikkMertekegysegRemotable[], Termekjegyzekek TCikkTermekjegyzekRemotable[], "
                    "Szamlak TCikkSzamlaRemotable[], IdegenNevek TCikkIdegenNevRemotable[]")
              + Rec("TArtipusRemotable", "ID, Kod, Nev, Tip, Bliszter") + Rec("TCikkCsoportRemotable", "ID, Kod, Megn"));
    // Artipus has an empty fourth value and so can only be read; the other entities here get
    // Insert and Update too.
    Entitasok(I, ns,
              {{"Cikkcsoport", "Cikkcsoportok", "ID", "TCikkCsoportRemotable", "TGetCikkcsoportResponse",
                "TGetCikkcsoportokResponse", "TCikkCsoportRemotable"},
               {"Artipus", "Artipusok", "ID", "", "TGetArtipusResponse", "TGetArtipusokResponse", "TArtipusRemotable"},
               {"Cikk", "Cikkek", "ID", "TCikkRemotable", "TGetCikkResponse", "TGetCikkekResponse", "TCikkRemotable"},
               {"CikkAr", "CikkArak", "ID", "TCikkArRemotable", "TGetCikkArResponse", "TGetCikkArakResponse",
                "TCikkArRemotable"},
               {"CikkMertekegyseg", "CikkMertekegysegek", "ID", "TCikkMertekegysegRemotable",
                "TGetCikkMertekegysegResponse", "TGetCikkMertekegysegekResponse", "TCikkMertekegysegRemotable"},
               {"CikkTermekjegyzek", "CikkTermekjegyzekek", "ID", "TCikkTermekjegyzekRemotable",
                "TGetCikkTermekjegyzekResponse", "TGetCikkTermekjegyzekekResponse", "TCikkTermekjegyzekRemotable"},
               {"CikkSzamla", "CikkSzamlak", "ID", "TCikkSzamlaRemotable", "TGetCikkSzamlaResponse",
                "TGetCikkSzamlakResponse", "TCikkSzamlaRemotable"},
               {"CikkIdegenNev", "CikkIdegenNevek", "ID", "TCikkIdegenNevRemotable", "TGetCikkIdegenNevResponse",
                "TGetCikkIdegenNevekResponse", "TCikkIdegenNevRemotable"}});
    return I;
}

// Describes the customer service. The customer groups, customers, addresses and bank accounts come
// from the table; the writes that do not fit its pattern are added one by one after it.
TSoapInterfaceReg MakeUgyfel()
{
    TSoapInterfaceReg I =
        Interface(QStringLiteral("IL3sInterfaceSOAPServer_Ugyfel"), QStringLiteral("urn:SOAPInterface_Ugyfel-IL3sInterfaceSOAPServer_Ugyfel"));
    const QString ns = QStringLiteral("urn:Remotable_Ugyfel");
    const char* cim =
        "Ugyf_ID, Gysor, Cimtip_Kod, Nev, Orszagkod, Irsz, Varos, Utca, Megjegyzes, Ervkezd, Ervveg, CimKod, "
        "Kozterulet_Nev, Kozterulet_Jelleg, Hazszam, Epulet, Lepcsohaz, Emelet, Ajto, Kerulet, Utca_Interface";
    Types(I, ns,
          Rec("TUgyfelOstermeloRemotable",
              "AFAs, Felvasarlojegyes, AnyjaNeve, AdoazonositoSzam, OstermeloiIgSzam, RegisztraciosSzam, SzuletesiHely, "
              "SzuletesiIdo, SzuletesiNev, TAJSzam")
              + Rec("TUgyf_IDGySorIDRemotable", "Ugyf_ID, GySor, ID") + Rec("TUgyfelOsszevonasResultRemotable", "DB")
              + Rec("TUgyfelKontaktRemotable", "ID, Ugyf_ID, Gysor, KontaktTip_Kod, Megnevezes, Elerhetoseg")
              + Rec("TUgyfelCimRemotable", cim)
              + Rec("TUgyfelBankRemotable", "Ugyf_ID, Gysor, PFJSZ, Bank_ID, Swift, Ervkezd, Ervveg, IBAN")
              + Rec("TUgyfelBontottCimRemotable",
                    "Ugyf_ID, Gysor, Cimtip_Kod, Nev, Orszagkod, Irsz, Varos, Ervkezd, Ervveg, CimKod, Kozterulet_Nev, "
                    "Kozterulet_Jelleg, Hazszam, Epulet, Lepcsohaz, Emelet, Ajto, Kerulet, Utca_Interface")
              + Rec("TUgyfelRemotable",
                    "ID, Kod, Megn, Nemz, Adoszam, EU_Adoszam, Jelleg, SFiz, SEsed, VFiz, VEsed, Keretgazda, "
                    "Utalvanyozo, Kulso_Kod, Zarolt, Csop_ID, Cegj, Felugyelo, Beszallito, VPID, Termekdij_Kezeles, "
                    "Gyujtoszamlas, PFAFA, KATA, E_Szamla_Tipus_S, E_Szamla_ID_S, E_Szamla_EMail_S, E_Szamla_Tipus_V, "
                    "E_Szamla_ID_V, E_Szamla_EMail_V, GL_Szerv_ID, CRM, CSASZ, Cimek TUgyfelCimRemotable[], "
                    "Bankok TUgyfelBankRemotable[], Kontaktok TUgyfelKontaktRemotable[], Ostermelo TUgyfelOstermeloRemotable")
              + Rec("TUgyfelOsszevonasRemotable", "UgyfelRol, UgyfelRe, UgyfelRolMuvelet")
              + Rec("TUgyfelcsoportRemotable", "ID, Kod, Megn")
              + Rec("TUgyf_IDGySorIDkResponse", "Msg, Data TUgyf_IDGySorIDRemotable[]")
              + Rec("TUgyfelOsszevonasResponse", "Msg, Data TUgyfelOsszevonasResultRemotable[]"));
    Entitasok(I, ns,
              {{"Ugyfelcsoport", "Ugyfelcsoportok", "ID", "TUgyfelcsoportRemotable", "TGetUgyfelcsoportResponse",
                "TGetUgyfelcsoportokResponse", "TUgyfelcsoportRemotable"},
               {"Ugyfel", "Ugyfelek", "ID", "TUgyfelRemotable", "TGetUgyfelResponse", "TGetUgyfelekResponse",
                "TUgyfelRemotable"},
               {"UgyfelCim", "UgyfelCimek", "ID", "TUgyfelCimRemotable", "TGetUgyfelCimResponse", "TGetUgyfelCimekResponse",
                "TUgyfelCimRemotable"},
               {"UgyfelBank", "UgyfelBankok", "ID", "TUgyfelBankRemotable", "TGetUgyfelBankResponse",
                "TGetUgyfelBankokResponse", "TUgyfelBankRemotable"}});
    // The common form of the extra writes, with the class put in place of %1: TUgyfelCimRemotable
    // gives "Adatok TUgyfelCimRemotable[]".
    const char* p = "SessionID string, Conn TConn, Adatok %1[]";
    const auto W = [&](const char* op, const char* cls, const char* resp) {
        Operation(I, QString::fromLatin1(op), QString::fromLatin1(p).arg(QString::fromLatin1(cls)), QString::fromLatin1(resp));
    };
    // These are not rows of the table because there are no reads for the split address form; a row
    // would add four read operations.
    W("InsertUgyfelBontottCim", "TUgyfelBontottCimRemotable", "TIDkResponse");
    W("UpdateUgyfelBontottCim", "TUgyfelBontottCimRemotable", "TIDkResponse");
    // The operations ending in 2 take the same classes as their namesakes but answer with
    // TUgyf_IDGySorIDkResponse, whose rows hold Ugyf_ID and GySor beside the ID. Their answers
    // must be read by that layout, not as a TIDkResponse.
    W("InsertUgyfelCim2", "TUgyfelCimRemotable", "TUgyf_IDGySorIDkResponse");
    W("UpdateUgyfelCim2", "TUgyfelCimRemotable", "TUgyf_IDGySorIDkResponse");
    W("InsertUgyfelBontottCim2", "TUgyfelBontottCimRemotable", "TUgyf_IDGySorIDkResponse");
    W("UpdateUgyfelBontottCim2", "TUgyfelBontottCimRemotable", "TUgyf_IDGySorIDkResponse");
    W("InsertUgyfelBank2", "TUgyfelBankRemotable", "TUgyf_IDGySorIDkResponse");
    W("UpdateUgyfelBank2", "TUgyfelBankRemotable", "TUgyf_IDGySorIDkResponse");
    W("UgyfelOsszevonas", "TUgyfelOsszevonasRemotable", "TUgyfelOsszevonasResponse");
    return I;
}

// Describes the bookkeeping service, which has one operation, the insertion of ledger items. It
// exists under the Virel_ name alone, so the name is fixed here.
TSoapInterfaceReg MakeKonyveles()
{
    TSoapInterfaceReg I = Interface(QStringLiteral("Virel_IL3sInterfaceSOAPServer_Konyveles"),
                                    QStringLiteral("urn:SOAPInterface_Konyveles-IL3sInterfaceSOAPServer_Konyveles"));
    Types(I, QStringLiteral("urn:Remotable_Konyveles"),
          Rec("TFokonyviTetelRemotable",
              "ID, FKISZ_ID, ErvDat, Bizonylat, Szoveg, Szla, Szla2, Minosit1, Minosit2, ESzla, ESzla2, EMinosit1, "
              "EMinosit2, Tartozik, Kovetel, Mertek, MEgyseg, EMertek, EMEgyseg, DErtek, DNem, EDErtek, EDNem, AlrKod, "
              "AlrSor, Ugyf_ID, Gytip, Gysor, Kod1, Kod2, Kod3, Kod4, Kod5"));
    Op(I, "InsertFokonyviTetel", "SessionID string, Conn TConn, Adatok TFokonyviTetelRemotable[]", "TIDkResponse");
    return I;
}

// Copies a list of text fields into a record under the given member names. The values come as
// pointers, so building the list copies no strings; they must not be null and must stay valid
// during the call. Empty texts are set as well, not skipped.
void SetTexts(TSoapRecord& R, std::initializer_list<std::pair<const char*, const QString*>> Fields)
{
    for (const auto& [name, value] : Fields)
        R.Set(QString::fromLatin1(name), *value);
}

}  // namespace

// The description is built on the first call and then shared. The language guarantees that a local
// static is initialised once even with concurrent callers, and the reference stays valid until the
// program ends, so callers may keep it but cannot change it.
const TSoapInterfaceReg& IL3sInterfaceSOAPServer()
{
    static const TSoapInterfaceReg I = MakeAlap(QStringLiteral("IL3sInterfaceSOAPServer"));
    return I;
}

const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Kozos()
{
    static const TSoapInterfaceReg I = MakeKozos(QStringLiteral("IL3sInterfaceSOAPServer_Kozos"));
    return I;
}

const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Keszlet()
{
    static const TSoapInterfaceReg I = MakeKeszlet();
    return I;
}

const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Cikk()
{
    static const TSoapInterfaceReg I = MakeCikk();
    return I;
}

const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Ugyfel()
{
    static const TSoapInterfaceReg I = MakeUgyfel();
    return I;
}

// The same description as IL3sInterfaceSOAPServer under another Name, held as a separate object.
const TSoapInterfaceReg& Virel_IL3sInterfaceSOAPServer()
{
    static const TSoapInterfaceReg I = MakeAlap(QStringLiteral("Virel_IL3sInterfaceSOAPServer"));
    return I;
}

// Shares MakeKozos with the interface without the prefix, including the added Datum parameter of
// the exchange-rate reads.
const TSoapInterfaceReg& Virel_IL3sInterfaceSOAPServer_Kozos()
{
    static const TSoapInterfaceReg I = MakeKozos(QStringLiteral("Virel_IL3sInterfaceSOAPServer_Kozos"));
    return I;
}

const TSoapInterfaceReg& Virel_IL3sInterfaceSOAPServer_Konyveles()
{
    static const TSoapInterfaceReg I = MakeKonyveles();
    return I;
}

// Gives the value of the Conn parameter that the operations take. The names must be those of the
// TConn record registered in Interface.
TSoapRecord TConn::Record() const
{
    TSoapRecord r;
    SetTexts(r, {{"DBAlias", &DBAlias}, {"DBUser", &DBUser}, {"DBPassword", &DBPassword}});
    return r;
}

// Turns one voucher line into a record. Quantities, prices and identifiers are QString fields, as
// the registered type has text members throughout, so they must already be formatted as the
// service expects; nothing is converted or checked here.
TSoapRecord TKeszletBizonylatTetelRemotable::Record() const
{
    TSoapRecord r;
    SetTexts(r, {{"ID", &ID}, {"KTBF_ID", &KTBF_ID}, {"Gysor", &Gysor}, {"KTFJ_ID", &KTFJ_ID}, {"Db", &Db},
                 {"Mert_ID", &Mert_ID}, {"BeszAr", &BeszAr}, {"ElszAr", &ElszAr}, {"MErtek", &MErtek},
                 {"THely_ID", &THely_ID}, {"Sarzs", &Sarzs}, {"Kod1", &Kod1}, {"Kod2", &Kod2}, {"Kod3", &Kod3},
                 {"Kod4", &Kod4}, {"Kod5", &Kod5}, {"Artip_Kod", &Artip_Kod}});
    return r;
}

// Turns the voucher into a record with its lines nested inside. It reads the object as it stands,
// so the header and the lines must be filled in before the call.
TSoapRecord TKeszletBizonylatRemotable::Record() const
{
    TSoapRecord r;
    SetTexts(r, {{"ID", &ID}, {"Hivszam", &Hivszam}, {"Ktrk_ID", &Ktrk_ID}, {"Konyvdat", &Konyvdat}, {"MTip", &MTip},
                 {"MNem", &MNem}, {"Mtftlen", &Mtftlen}, {"Szoveg", &Szoveg}, {"Ugyf_ID", &Ugyf_ID},
                 {"Szerv_ID", &Szerv_ID}, {"Ktms_ID", &Ktms_ID}, {"Ikt_T_Kod", &Ikt_T_Kod}, {"Utalv_ID", &Utalv_ID},
                 {"K_Flag", &K_Flag}, {"Egyeb1", &Egyeb1}});
    // The lines are converted in their stored order. A voucher without lines still gets a Tetelek
    // member, holding an empty list.
    QList<TSoapRecord> tetelek;
    for (const TKeszletBizonylatTetelRemotable& t : Tetelek)
        tetelek << t.Record();
    r.SetList(QStringLiteral("Tetelek"), tetelek);
    return r;
}

// Gives the usable rows of an answer whose Data is a list. Skipped items leave no gap: two filled
// items with a nil between them give two rows, so an index in the result is not always the
// position in the answer. An item whose members are present but empty still counts as a row.
QList<TSoapRecord> ListaSorok(const TSoapRecord& Valasz)
{
    // A nil item reads as a record with no members: no row either.
    QList<TSoapRecord> sorok;
    for (const TSoapRecord& r : Valasz.List(QStringLiteral("Data")))
        if (!r.Members().isEmpty())
            sorok << r;
    return sorok;
}

}  // namespace DodezProxyk
