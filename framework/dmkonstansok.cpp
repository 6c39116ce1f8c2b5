/*
 * Builds the program's constant lookup tables in memory and turns stored codes into display names.
 * The rows stand below as tab-separated text; Define creates a table's fields, Fill pours the text
 * in by position and Remove then drops the rows that do not apply to the current printing house.
 * TKonstansData does this in its constructor for the common tables and on first request for three
 * others, so Nyomda has to be identified beforehand. Many of the code-to-name functions at the end
 * search short built-in lists; a few go through KonstansData to its dictionary.
 */
#include "framework/dmkonstansok.h"

#include "base/kxdstools.h"
#include "base/kxpgsqltools.h"
#include "base/kxsystools.h"
#include "framework/kxsimpletranstools.h"
#include "framework/papireslemezallapotok.h"
#include "framework/tervixcds.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "framework/tvpx_ifaces.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "framework/tervixmultistringlist.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/imagelist.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QFile>
#include <QRegularExpression>

#include <memory>

using TervixCommonTools::IsCsomagoloNyomda;
using TervixCommonTools::IsNyomda1;
using TervixCommonTools::IsNyomda488;
using TervixCommonTools::IsTekercsesNyomda;
using TervixCommonTools::Nyomda238Kod;
using TervixCommonTools::Nyomda364Kod;
using TervixCommonTools::Nyomda431Kod;
using TervixCommonTools::Nyomda;
using TervixCommonTools::VanTekercsesTechnologia;

namespace {

// The built-in rows: one line per row, the columns in field order separated
// by tabs; an empty column is null, Booleans are 0 and 1.
const char* const EsemenytipusSorok = R"TVX(
1	Új ajánlat	0	engedelykateg	Engedély	1	<=	0	100	0			
2	Új táska	1	engedelykateg	Engedély	1	<=	0	200	0			
3	Táska állapota változik	1	allapot	Új állapot	1	=	0	200	0			
4	Kintlévőség keret túllépve	0			0		0	500	0			
5	Kintlévőség kereten belül	0			0		0	500	0			
6	Szállítási határidő változás	1			0		0	200	0			
7	Diszpo lista lezárva	1			0		0	200	0			
8	Diszpo lista szerkesztésre megnyitva	1			0		0	200	0			
9	Táska "Tervezett" állapotú lett	1			0		0	200	0			
10	Táska "Tervezett" állapotról normál állapotú lett	1			0		0	200	0			
11	Táska "Probléma" állapotú lett	1			0		0	200	0			
12	Táska "Probléma" állapotról normál állapotú lett	1			0		0	200	0			
13	A diszpo sor szállítható állapotú lett	1	engedelykateg	Engedély	1	<=	0	400	0			
14	Új számla	0	engedelykateg	Engedély	1	<=	0	500	0			
15	Új proforma számla	0			0		0	500	0			
16	Proforma számlát leszámlázták	0			0		0	500	0			
20	Megrendelői szállítás előkészítve	1			0		0	400	0		@ID20@	
21	Új hibalap készül	0			0		0	600	0			
22	Hibalap állapota változik	0	ISOAllapot	Állapot	1	=	0	600	0			
23	Táskához új problémát rögzítettek	1			0		0	200	0			
24	Problémát lezárták	1			0		0	200	0			
25	Programban tervezett táskát töröltek	1			0		0	200	0			
26	FSC táska	1			0		0	200	0			
27	Új partnert rögzítettek	0			0		0	100	0			
28	Beszállítás	1			0		0	200	0			
29	Cikk készlet minimum alá csökken	0			0		0	700	1			
30	Új TMK lapot rögzítettek	0	ktghely	Gép költséghely	1	=	0	800	0			
31	Új webes rendelés érkezett	0			0		0	900	0			
32	Cikk készlet változott	0	mozgas	Mozgás	1	=	0	700	1			
33	QorVantá fájlfeltöltés	1			0		0	900	0			
34	Softproofhoz megjegyzést írtak	1			0		0	900	0			
35	Táskához megjegyzést írtak	1			0		0	900	0			
36	Új/módosított webes diszpó	1			0		0	900	0			
100	Kereskedelem	0			0		0	-1	0			
200	Táska	0			0		0	-1	0			
201	Táskához feljegyzés készült	1			0		0	200	0			
202	Táskához többletpéldányt rögzítettek	1	engedelykateg	Engedély	1	<=	0	200	0			
203	Táskához elintézendő többletpéldányt rögzítettek	1	engedelykateg	Engedély	1	<=	0	200	0			
204	Imprimálás rendben	1			0		0	200	0			
205	Programban lévő táska fontos adata változik	1			0		0	200	0			
206	Táska indítás engedély rendben	1			0		0	200	0			
207	Szállítási engedély rendben	1			0		0	200	0			
208	FONTOS táska állapota változik	1	allapot	Új állapot	1	=	0	200	0			
210	Új bejövő számla	0			0		0	500	0			
300	Termelés	0			0		0	-1	0			
301	Forma értesítéses állapotra változott	1			0		0	300	0			
302	Anyag értesítéses állapotra változott	1			0		0	300	0			
400	Szállítás	0			0		0	-1	0			
401	Megrendelői szállítólevél elkészült	0			0		0	400	0			
402	Engedélyes megrendelői diszpó szállítható lett	1			0		0	400	0			
403	Nyomda szállító diszpo sor szállítható lett	1			0		0	400	0			
500	Számlázás	0			0		0	-1	0			
600	Minőségbiztosítás	0			0		0	-1	0			
700	Készlet	0			0		0	-1	0			
701	Táskához rendelt anyag beérkezett	0			0		0	700	1			
800	TMK	0			0		0	-1	0			
900	QorVantá	0			0		0	-1	0			
1000	Szerszámok	0			0		0	-1	0			
1001	Új szerszámot rögzítettek	0	tervixszotar	Kategória	1	=	0	1000	0			SELECT kod, nev FROM tervixszotar WHERE szuro = 'stanckateg' order by nev
1002	Szerszám állapot változott	0	tervixszotar	Kategória	1	=	0	1000	0			SELECT kod, nev FROM tervixszotar WHERE szuro = 'stanckateg' order by nev
1003	TMK lap állapot változott	0			0		0	800	0			
1004	Engedély nélküli szállítás	0			0		0	400	0			
1005	Új szabadság igény	0			0		0	300	0			
1006	Új munkaidő igény	0			0		0	300	0			
1010	Szabadság igény jóváhagyás	0			0		0	300	0			
1011	Szabadság igény elutasítás	0			0		0	300	0			
1100	Készáru	0			0		0	-1	0			
1101	Új készáru beszállítás történt	0			0		0	1100	0			
1102	Táskát töröltek	1			0		0	200	0			
1103	Diszpó sort töröltre állítanak	1			0		0	400	0			
1104	Problémához megoldást rögzítettek	1			0		0	200	0			
1105	Aznapi diszpót rögzítettek	1			0		0	400	0			
1106	Új cikket rögzítettek	0			0		0	700	1			
1107	Szerszámot visszaadnak	0	tervixszotar	Kategória	1	=	0	1000	0			SELECT kod, nev FROM tervixszotar WHERE szuro = 'stanckateg' order by nev
1108	Nem számlázott táskát készre állítanak	1			0		0	200	0			
1109	Új Javítás táska	1			0		0	200	0			
1110	Új alvállalkozói feladat	1			0		0	200	0			
1111	QW fájlhoz megjegyzést írtak	1			0		0	900	0			
1112	Új projektet rögzítettek	1			0		0	100	0			
1113	Projekthez feljegyzést írtak	1			0		0	100	0			
1114	Projekt mérföldkő változott	1			0		0	100	0			
1115	Projektet töröltek/lezártak	1			0		0	100	0			
1116	Anyagleadás állapot határidő után változott	1			0		0	200	0			
1117	Imprimálás állapot határidő után változott	1			0		0	200	0			
1118	Táska állapotot visszaállítanak	1	allapot	Új állapot	1	=	0	200	0			
1119	Táskán Prinect kontakt változik	1	allapot	Állapot	1	=	0	200	0			
1120	NAV Online számla - hibás feldoglozás	0			0		0	500	0			
1121	webshop szállítás	0			0		0	400	0			
1122	Döntésre váró tekercs	0			0		0	700	0			
1123	Feltöltött szállítók fájl feldolgozva	0			0		0	400	0			
1124	Selejt raktárba kerülő tekercs	0			0		0	700	0			
1125	Elhasználtak egy másik tekercset	0			0		0	700	0			
1126	Tekercs visszavét táska nélkül	0			0		0	700	0			
1127	Új dolgozó rögzítettek	0			0		0	300	0			
1128	Belső cikk készlet minimum alá csökkent	0			0		0	700	1			
1129	Lezárt táskára rögzített bizonylat/utalvány	0			0		0	700	0			
1130	Készlet lezárás dátum módosult	0			0		0	700	0			
1131	Készlet újrahalmozás kezdete/vége.	0			0		0	700	0			
1132	Táska "Számlázható" állapotú lett	1			0		0	200	0			
1133	Feldolgozandó visszaigazolás	0			0		0	700	0			
1134	Új beszállítói rendelés javaslat	0			0		0	700	0			
1135	Táskához fájlt csatoltak	0			0		0	200	0			
1136	Tekercs azonosító duplikáció	0			0		0	700	0			
1137	Hibás/javítandó szerszám	0	tervixszotar	Kategória	1	=	0	1000	0			SELECT kod, nev FROM tervixszotar WHERE szuro = 'stanckateg' order by nev
1138	Programozott tagot töröltek	0			0		0	300	0			
1139	Táskázott vevői rendelés módosult	0			0		0	200	0			
1140	Táska visszamondott állapota változik	1			0		0	200	0			
1141	Új hibalap alvállalkozói feladatos táskához	0			0		0	600	0			
)TVX";

// The full set of units. DatamoduleCreate later deletes 22, 31, 32, 34, 35, 36 and 37 where the
// printing house does not use them, so a stored code may have no row here.
const char* const KtgTipusokSorok = R"TVX(
1	ív
2	példány
3	fix db
4	lemez
5	produkció
6	nyersív
7	oldal
8	lap
9	nyers kg
10	4 old. tag
11	8 old. tag
12	16 old. tag
13	12 old. tag
14	köt.ív
15	forma
16	termék m2
17	m (kerület)
18	termék nettó kg
19	ív m2
20	vágott anyag kg
21	gerinc cm2
22	coldfoil m2
23	fejben cm2
24	gerinc mm
25	vágott anyag m2
26	nyers anyag m2
27	vágott ív X (m)
28	vágott ív Y (m)
29	termék X (m)
30	termék Y (m)
31	leütés
32	hab darabolás
33	társított anyag kg
34	pót sorszám
35	gyártóeszköz
36	tekercs db
37	kiszerelés fogás
)TVX";

// Uses the same codes as KtgTipusokSorok, but some carry another name: 1 is "m" here and "ív"
// there, 4 is "klisé/lemez" here and "lemez" there. A code can therefore be named only together
// with the table it was chosen from.
const char* const TekNyomKtgTipusokSorok = R"TVX(
1	m
2	példány
3	db
4	klisé/lemez
9	nyers kg
16	termék m2
17	m (kerület)
26	nyers anyag m2
29	termék X (m)
30	termék Y (m)
33	társított anyag kg
36	tekercs db
37	kiszerelés fogás
)TVX";

// The same five pairs are repeated in MuveletTipusNev; a change has to be made in both places.
const char* const MuveletSorok = R"TVX(
1	Előkészítés
2	Nyomás
3	Kötészet
7	Anyag
8	Alvállalkozó
)TVX";

// Columns: tipus, kod, nev, csoport, anchor. Names repeat, for instance "Összesítés" stands under
// 1010, 3010, 10 and 310, so a report is identified by its kod or anchor and not by its name.
const char* const JelentesekSorok = R"TVX(
1	1010	Összesítés	1	kosszesites
1	1020	Napi ajánlatkérők	1	napiajanlat
1	1030	Napi megrendelők	1	napitaska
1	1040	Napi ajánlatok	1	ajanlatlista
1	1050	Napi megrendelések	1	taskalista
1	1060	Felhasználónkénti összesítés	1	napiuser
1	2010	Termelési jelentés	2	termjelregi
1	2015	Termelési jelentés	2	termlistnorma
1	2020	Kieső idők - gép szerint	2	kiesok
1	2030	Kieső idők - művelet szerint	2	kiesok2
1	2040	Stúdió lemezfelhasználás	2	napilemez
1	3010	Összesítés	3	posszesites
1	3020	Vevő kintlévőségek	3	vevokint
1	3030	Szállítói tartozások	3	szallkint
1	3040	Vevői számlák	3	szamlaki
1	3050	Szállítói számlák	3	szamlabe
2	10	Összesítés	1	hkosszesites
2	20	Heti új ajánlatkérők	1	hetiajanlat
2	30	Heti új megrendelők	1	hetitaska
2	40	Felhasználónkénti összesítés	1	hetiuser
2	50	Heti új partnerek	1	hetipartner
2	210	Termelési jelentés	2	hetiterm
2	220	Kieső idők - gép szerint	2	hetikieso
2	230	Kieső idők - művelet szerint	2	hetikieso2
2	310	Összesítés	3	hpossz
2	330	Cash Flow	3	cf
1	1070	Névnap	1	nevnap
)TVX";

// EngedelyNev names the same codes, but calls 3 "Ajánlat" where this table has "Árajánlat".
const char* const EngedelykategSorok = R"TVX(
0	Nincs
1	Szállítás
2	Táska
3	Árajánlat
)TVX";

// A shorter list than the isoallapot entries of SzotarSorok, which also have 22, 23, 32, 38, 50
// and 101. IsoAllapotNev reads the dictionary, so it can name states that have no row in this
// table.
const char* const ISOAllapotSorok = R"TVX(
10	Beérkezett
20	Kivizsgálás alatt
25	Feldolgozás alatt
30	Lezárás alatt
35	Intézkedés
40	Lezárva
)TVX";

const char* const CRMFeladatSorok = R"TVX(
0	Nincs
1	Megkeresés
2	Árajánlat
3	Táska
4	Reklamáció
)TVX";

const char* const SzamalTipusokSorok = R"TVX(
0	Normál
1	Termékdíj
2	Előleg
3	Felhasznált előleg
)TVX";

// The codes that the csoport column of JognevekSorok refers to. A right added under a new group
// needs its row here as well.
const char* const JogCsoportSorok = R"TVX(
1	Tervix
2	Termelés programozás
3	Számlázás
4	Készlet
5	Munkalap
6	CRM
7	Minőségbiztosítás
8	Táska probléma
10	Szállítás
11	Partner törzs
9	Szerszám nyilvántartás
13	Stúdió
14	TMK modul
15	QorVantá
16	Kereskedő modul
18	Készáru modul
-10	Szuper felhasználó
)TVX";

// Columns: kod, nev, csoport, nyomda; the last is null where it is empty. The code is not unique:
// -1000, -10, -1 and 1002 each stand on two rows with different names, so a search by kod alone
// finds just one of the pair, and Remove by such a code would delete both.
const char* const JognevekSorok = R"TVX(
-1002	Táskán számlázási fület lát	1	366
-1001	Nyomdai táskát láthat	1	366
-1000	Grafikai táskát láthat	1	366
-1000	Táska tényműveleteket láthat	1	1
-468	Cikk mennyiségi egységeket korrigálhat	4	251
-453	Készlet - bizonylat értéket módosíthat	4	251
-450	Készlet - Dodez készletszámlákat feladhat	4	251
-445	Cikk megjegyzést módosíthat	4	251
-444	Cikk minimum készlet mennyiséget módosíthat	4	251
-432	Helykódot módosíthat	4	251
-429	Készlet - vevői rendelést kiadhat	4	251
-427	Vevői rendelés tételt inaktiválhat	4	251
-425	Cikket és mozgást letilthat/feloldhat	4	251
-99	Nem kell jog	-1	
-20	Utalványokat kezelhet	4	238
-11	Bélyegző modul	1	107
-10	Minden céget lát	1	325
-10	Soft proofot csatolhat	1	238
-6	Táskát feloldhat	1	1
-3	Jutalékot láthat	1	
-2	Ajánlatot feloldhat	1	1
-1	Ajánatot lezárhat	1	1
-1	Kapcsolt fájlt törölhet	2	238
1	Termelésprogramozás - módosíthat	2	
2	Törzsadatok - módosíthat	1	
3	Listázások, statisztikák	1	
4	Számlázás - paraméterek	3	
5	Bizonylatot rögzíthet	4	
6	Táskát módosíthat	1	
7	Kalkulációt módosíthat	1	
10	Felhasználók törzse	1	
11	Törzsadatokat módosíthat	5	
12	Munkalapot rögzíthet/módosíthat	5	
13	Bér listázásokat használhat	5	
14	Lekérdezések, statisztikák	5	
15	Kalkulációs anyagok törzse	1	
16	Munkalapot jóváhagy	5	
17	Ajánlatot törölhet	1	
18	Táskát törölhet	1	
20	Automatikus üzenetek	1	
21	Proforma számlát készíthet	3	
22	Vevői számlát készíthet	3	
23	Szállító számlát rögzíthet	3	
24	Vevői számlát kiegyenlíthet	3	
25	Szállító számlát kiegyenlíthet	3	
26	Listázások, kimutatások	3	
27	Fizetési felszólítást küldhet	3	
28	Pénztárat kezel	3	
29	Terhelések	4	
30	Rendelések	4	
31	Törzsadatok, beállítások	4	
32	Statisztikák, lekérdezések	4	
33	Cikktörzset módosíthat	4	
34	Új eseményt rögzíthet	6	
35	Listázás	6	
36	Új lapot nyithat	7	
37	Adatokat módosíthat, lezárhat	7	
38	Törzsadatok	7	
39	Lekérdezések	7	
40	Hibalapot törölhet	7	
41	Új problémát felvehet	8	
43	Problémát lezárhat	8	
44	Lemezállapotot állíthat	2	
45	Papírállapotot állíthat	2	
46	Készre jelenthet	2	
49	Cimkét módosíthat	10	
54	Új szerszámot rögzíthet	9	
55	Megrendelést készíthet	9	
56	Szerszám állapotot állíthat	9	
57	Szerszámot selejtezhet	9	
58	Szerszámot törölhet	9	
60	Új partner rögzíthet és módosíthat	11	
61	Címkéket lát	11	
62	Címkéket módosít	11	
63	Beszállítói minősítést lát	11	
64	Beszállítói minősítést módosít	11	
65	Kereskedelmi adatokat lát	11	
66	Kereskedelmi adatokat módosít	11	
67	Számlázási adatokat lát	11	
68	Számlázási adatokat módosít	11	
69	Minősítést lát	11	
70	Minősítést módosít	11	
71	Pénzügyi adatokat lát	11	
72	Pénzügyi adatokat módosít	11	
73	Határidőt módosíthat	10	
74	Szállítót készíthet	10	
75	Visszaérkeztetés	10	
76	Szállítót töröltnek állíthat	10	
77	Partnert törölhet	11	
78	Ajánlatot lezárhat/feloldhat	1	
83	Beszerzési árat módosíthat	4	
84	Törzsadatot módosít	9	
85	Táskát lezárhat	1	
86	Terhelést kiadhat	4	
87	Rendelést bevételezhet	4	
88	Bejövő számlát jóváhagy	3	
96	Új munkát rögzíthet	13	
97	Munkát törölhet	13	
98	Állapotot állíthat	13	
99	Számlázottra állíthat	13	
100	Törzsadat módosítás	13	
401	Anyagigénylést jóváhagy	4	
901	Helyet módosíthat	9	
999	Mindenhez van joga!	-10	
1001	Tervixbe beléphet	1	
1002	Táskához fájlt csatolhat	1	
1002	Táskán alvállalkozói adatot lát	1	129
1003	Minden cégnek számlázhat	3	
1004	Fájlokat láthat	11	
1005	Fájlokat kezel	11	
1006	Jutalék modul	1	
1007	Szállítási/Táska engedélyeket állíthat	1	
1008	Számlázási adatokat állíthat	11	331
1009	Szabadságot, munkaidőt karbantarthat	5	
1010	Lezárt ajánlatnál árat módosíthat	1	
1011	Szigorú sorszámok törzse	1	
1012	Belső megjegyzést módosíthat	10	
1401	Törzsadatot  módosíthat	14	
1402	TMK lapot fogadhat	14	
1403	TMK lapot átadhat	14	
1404	TMK lapot jóváhagyhat	14	
1405	TMK lapot törölhet	14	
1406	TMK laphoz naplót rögzíthet	14	
1407	Hibaleírást módosíthat	14	
1501	Beállítások	15	
1502	Meghívó kiküldése	15	
1503	Rendelések letöltése	15	
1510	Montírvázlatok törzse	1	
1601	Levelet készíthet	16	
1602	Kalklapot nézhet	16	
1603	Fedezet százalékot módosíthat	16	
1710	Alapanyag elszámolást jóváhagyhat	2	369
1720	Szabadságot, munkaidőt jóváhagyhat	5	
1721	Diszpó sort szállíthatóra állíthat	10	
1722	Paletta címkét létrehozhat	10	
1723	"Egyéb" kivételével visszaérkeztethet	10	
1724	Munkalapot törölhet	5	
1725	Táskát visszamondottra állíthat	1	
1726	Rendezőben állapotot állíthat	1	
1810	Adatmegtekintés	18	
1820	Adatkarbantartás	18	
1825	Selejtezés	18	
1828	Készárucikk jóváhagyása	18	
1830	Megrendelés engedélyezése	18	
1831	Megrendelés jóváhagyása	18	
1842	Készárucikk listaárat láthat	18	
1844	Készárucikk önköltségi árat láthat	18	
1845	Kontakt adatot módosíthat	11	
1846	Pót utalványt készíthet	4	
1847	Cikk csomag típust felülbírálhat	4	
1848	Lemez rendelést rögzíthet	4	
1849	Lemezt CtP készletre vehet	4	
1850	Ajánlatokat láthat	1	
1851	Jutalék beállítást lát	11	
1852	Jutalék beállítást módosít	11	
1853	Minden céget lát	1	
1854	Projektet létrehozhat	1	
1855	Projektet lezárhat	1	
1856	Projektet törölhet	1	
1857	Címkét újranyomhat	1	238
1858	Alvállalkozói feladatok	1	
1859	Festéket készletről kivehet	4	
1860	Űrlapok törzse	1	
1861	Raktár/Csomag alapadatokat megtekinthet	4	
1862	Félkészből készáru csomagot létrehozthat	18	1
1863	Híreket szerkeszthet	1	
1864	Tekercses alapadatokat módosíthat	4	
1865	Pótutalványt létrehozhat	4	
1866	Tekercset teljesen leselejtezhet	4	
1867	HR adatok	5	
1868	Egyéni mezők - adatátnevezés és törlés	1	
1869	Termékdíj nyilatkozatot kezelhet	1	
1870	Táska anyag lezárás végezhet	4	
1871	Adatot módosíthat	11	
1872	Shiftleader	1	
1873	Cikk tartományokat módosíthat	4	
1874	Bizonylaton partner utólag módosíthat	4	
1875	Bizonylat dátumot / sorrendet utólag módosíthat	4	
2020	Raktár/Csomag alapadatokat módosíthat	4	
2021	Tekercs készlet ellenőrzést jóváhagyhat	4	
2022	Cikk árakat láthat	4	
2023	Alapanyag csomag külső azonosítót módosíthat	4	
2024	Klisé garnitúra törzs	1	
2025	Készlet időszak zárást/feloldást végezhet	4	
2424	Készáru beszállítási bizonylatot módosíthat	18	
2425	Céges SMTP beállításokat módosíthat	1	
2426	Készáru beszerzést jóváhagyhat	18	
2427	Saját SMTP jelszót módosíthat	1	
2428	Szállítási listát lezár/megnyit	10	
2429	Kamionlistára vett rendelést módosíthat	10	
2430	Helyettesítést beállíthat	1	
2431	Program használati időt lát	1	
2432	Proofot/ráfordítást rögízthet	1	
2433	TMK cikktörzs	14	
2434	Palettát zárolhat/feloldhat	10	
2435	Szerszámot csatolhat	9	
2436	Készáru csomagot zárolhat	18	
2437	Verzió frissítést kezdeményezhet	1	
2438	Ajánlatközlőt küldhet (kalklapot nem lát)	1	114
2439	Importnál törölhet	1	238
)TVX";

// Columns in the order of the fields defined in FajlTipusok(). The third to last text columns are
// SQL pieces that belong together: the "when" branches for partner and title name tables that the
// join on the same row brings in. The TAG row joins under the aliases tagmunka and tagajanlat,
// which keeps its ajanlat apart from the one the AJ row joins. The column before the closing flag
// is a comma-separated list of right codes from jognevek, as in "36,37,38,39".
const char* const FajlTipusokSorok = R"TVX(
AJ	Ajánlat	1	when fajlok.tipus='AJ' then Coalesce(Ajanlat.partner, -1)	when fajlok.tipus='AJ' then cast(Ajanlat.szam as varchar(10)) || '. ' || ajanlat.cim	left join Ajanlat on Ajanlat.szam=fajlok.kod and fajlok.tipus='AJ'		1
PAR	Partner	1	when fajlok.tipus='PAR' then fajlok.kod			1004	1
CRM	CRM	1	when fajlok.tipus='CRM' then crm.partner	when fajlok.tipus='CRM' then crm.cim	left join crm on crm.kod=fajlok.kod and fajlok.tipus='CRM'	1004	0
ISO	Hibalap	1				36,37,38,39	0
TMK	TMK lap	1				1401,1402,1403,1404,1405,1406,1407	0
CIK	Készlet cikk	1					0
MVT	Montírvázlat	1					0
SZL	Szállító	1	when fajlok.tipus='SZL' then szallito.partner	when fajlok.tipus='SZL' then cast(coalesce(szallito.szallitoszam, szallito.szam) as varchar(25))	left join szallito on szallito.szam=fajlok.kod and fajlok.tipus='SZL'	74,1723,75	0
STN	Szerszám	1	when fajlok.tipus='STN' then stanca.partner	when fajlok.tipus='STN' then cast(stanca.kod as varchar(10)) || '. ' || stanca.nev	left join stanca on stanca.kod=fajlok.kod and fajlok.tipus='STN'		1
BSZ	Bejövő számla	1	when fajlok.tipus='BSZ' then bszamfo.partner	when fajlok.tipus='BSZ' then bszamfo.szamlaszam	left join bszamfo on bszamfo.kod=fajlok.kod and fajlok.tipus='BSZ'	23,25	0
KSZ	Kimenő számla	1	when fajlok.tipus='KSZ' then szamfo.partner	when fajlok.tipus='KSZ' then szamfo.szamlaszam	left join szamfo on szamfo.kod=fajlok.kod and fajlok.tipus='KSZ'	22,26	0
SAB	Kalkulációs sablonok	1					1
TDN	Termékdíj nyilatkozat	1	when fajlok.tipus='TDN' then tdnyilatkozatok.partner	when fajlok.tipus='TDN' then tdnyilatkozatok.nev	left join tdnyilatkozatok on tdnyilatkozatok.kod=fajlok.kod and fajlok.tipus='TDN'		0
DLG	Dolgozó HR anyag	1				1867	0
KSET	Klisé garnitúra	1					1
ARK	Ajánlat kérés	1	when fajlok.tipus='ARK' then Coalesce(ajanlatok.partner, -1)	when fajlok.tipus='ARK' then ajanlatok.cim	left join ajanlatok on ajanlatok.kod=fajlok.kod and fajlok.tipus='ARK'		0
TSK	Táska	1	when fajlok.tipus='TSK' then Coalesce(taska.partner, -1)	when fajlok.tipus='TSK' then cast(taska.taskaszam as varchar(10)) || '. ' || taska.cim	left join taska on taska.szam=fajlok.kod and fajlok.tipus='TSK'		1
PRJ	Projekt	1					1
BIZ	Készlet bizonylat	0					0
RND	Készlet rendelés	0					0
LVL	Ajánlatközlő levél	0					0
ALV	Alvállalkozói megrendelés	0					0
VIG	Megrendelés visszaigazolás	0					0
---	Egyéb	0					0
MDL	Modell készítés	0					0
KMP	Kompenzációs levél	0					0
FSZ	Fizetési felszólítás	0					0
KRU	Készáru	0					0
PRB	Probléma	0					0
MLG	Munkalap gép	0					0
TAG	Árajánlat tag	1	when fajlok.tipus='TAG' then Coalesce(tagajanlat.partner, -1)	when fajlok.tipus='TAG' then cast(tagajanlat.szam as varchar(10)) || '. ' || tagajanlat.cim	left join tag on tag.kod=fajlok.kod and fajlok.tipus='TAG' left join munka tagmunka on tagmunka.kod=tag.munka left join ajanlat tagajanlat on tagajanlat.szam=tagmunka.ajanlat		1
FJL	Fájlok	0					0
ZPRJK	Papír reklamációs jegyzőkönyv	1					0
)TVX";

const char* const UrlaptipusSorok = R"TVX(
1	Táska
2	Partner
)TVX";

// NavID is the code to match on. The display text begins with the code too, but in the KBA, THK
// and KBSA rows it has an "x " in front, so it cannot be cut apart to get the code back.
const char* const NAVAdomentesSorok = R"TVX(
AAM	AAM - Alanyi adómentes
TAM	TAM - Tárgyi adómentes
KBA	x KBA - Adómentes közösségen belüli termékértékesítés
EAM	EAM - Adómentes termékexport harmadik országba
NAM	NAM - Adómentesség egyéb nemzetközi ügyletekhez
THK	x THK - Területi hatályon kívül
FAD	FAD - Fordított adózás
ÁTK	ÁTK - ÁFA tárgyi hatályán kívül
KBSA	x KBSA - Adómentes közösségen belüli szolgáltalás
KBAET	KBAET - Adómentes Közösségen belüli termékértékesítéss új közlekedési eszköz nélkül
KBAUK	KBAUK - Adómentes Közösségen belüli új közlekedési eszköz értékesítés
EUFAD37	EUFAD37 - Másik tagállamban teljesített Áfa tv. 37. alapján fordítottan adózó ügylet
EUFADE	EUFADE - Másik tagállamban teljesített nem az Áfa tv. 37. alá tartozó fordítottan adózó ügylet
HO	HO - Harmadik országban teljesített ügylet
)TVX";

// After the name come five flags (x, y, suly, volumen, vastagsag), the unit and artipuskod. Row
// 100 thus has x, y and vastagsag set and is measured in cm2; artipuskod is empty in every row and
// stays null.
const char* const KalkAnyagTipusSorok = R"TVX(
100	Fotópolimer	1	1	0	0	1	cm2	
101	Klisé fólia	1	0	1	0	1	cm2	
102	Léc	0	0	0	0	0	m	
103	Ragasztó	0	0	0	0	1	cm2	
)TVX";

// After code, name and label come the flags alap, tekercs, tekdoboz, vonalkod and prn. Row 42
// reads 0 0 1 0 1, so it is offered for tekdoboz alone and is not a barcode. Barcode rows have prn
// 0, except 60 to 63, which have both flags set.
const char* const EtikettAdatokSorok = R"TVX(
0	Nyomda fejléce		1	1	1	0	0
1	Megrendelő neve	Megrendelő	1	1	1	0	1
2	Munka címe	Cím	1	1	1	0	1
3	Táskaszám + munka címe	Cím	1	1	1	0	1
4	Rendelési szám	Megrendelés szám	1	1	1	0	1
5	Megrendelt pld	Megrendelt pld	1	1	1	0	1
6	Db/csomag	Darab	1	1	1	0	1
7	Sorszámozás kezdő	Sorszámtól	1	0	0	0	1
8	Sorszámozás kezdő - vonalkód	Sorszámtól	1	0	0	1	0
9	Sorszámozás utolsó	Sorszámig	1	0	0	0	1
10	Sorszámozás utolsó - vonalkód	Sorszámig	1	0	0	1	0
11	Cimke sorszáma	Címke#	1	0	0	0	1
12	Összes cimke db	Csomagszám	1	0	0	0	1
13	Cimke sorszáma / Összes cimke db	Címke#	1	0	0	0	1
14	Cimke sorszáma - vonalkód	Címke#	1	0	0	1	0
15	Dátum	Dátum	1	1	1	0	1
16	Táskaszám	Táskaszám	1	1	1	0	1
17	Egyéb (kerettel)		1	0	0	0	1
18	Üres sor (keret nélkül)		1	1	1	0	0
19	Fix vonalkód	Vonalkód	1	1	1	1	0
20	Fix szöveg		1	1	1	0	0
21	Cikkszám	Cikkszám	1	1	1	0	1
22	Szállítási cím - cég	Cég	1	0	0	0	1
23	Szállítási cím	Szállítási cím	1	0	0	0	1
24	Gyűjtő vonalkód	Gyűjtő vonalkód	1	0	0	1	0
25	Táskacikk azonosító/megj.	Azonosító	1	0	0	0	1
26	Termék méret	Méret	1	1	1	0	1
27	Cikkszám - vonalkód	Cikkszám	1	1	1	1	0
28	Raklapjelzés	Raklapjelzés	1	0	0	0	1
29	Diszpó megjegyzés	Megjegyzés	1	0	0	0	1
30	ISBN	Azonosító	1	0	0	0	1
31	Felhasználó/Dolgozó	Nyomtatta	1	1	1	0	1
32	Táskacikk azonosító/megj. - vonalkód	Azonosító	1	0	0	1	0
33	Dátum - vonalkód	Dátum	1	1	1	1	0
34	Db/csomag - vonalkód	Darab	1	1	1	1	0
35	Diszpó Azonosító 1	Azonosító	1	0	0	0	1
36	Diszpó Azonosító 2	Azonosító	1	0	0	0	1
37	FSC	Minősítés	1	1	1	0	1
38	Sorszám	Sorszám	0	1	1	0	1
39	Sorszám - vonalkóddal	Sorszám	0	1	1	1	0
40	Azonosító kód	#	0	1	1	0	1
41	Azonosító kód - vonalkód	#	0	1	1	1	0
42	Tekercs sorszámtól	Sorszámtól	0	0	1	0	1
43	Tekercs sorszámig	Sorszámig	0	0	1	0	1
44	Méret	Méret (mm)	1	0	0	0	1
45	Nettó kg	Nettó kg	1	1	1	0	1
46	Bruttó kg	Bruttó kg	0	1	1	0	1
47	Időpont	Idő	0	1	1	0	1
48	Tekercs/gyűjtő	Tekercs db	0	0	1	0	1
49	Felhasználható	Felhasználható	0	1	1	0	1
50	Munka címe első 20 karakter	Cím 1	0	1	1	0	1
51	Munka címe második 20 karakter	Cím 2	0	1	1	0	1
52	Munka címe első 38 karakter	Cím 1	0	1	1	0	1
53	Munka címe második 38 karakter	Cím 2	0	1	1	0	1
54	Duda	Duda	0	1	1	0	1
55	Alapanyag	Alapanyag	0	1	1	0	1
56	Grafikai szám	Grafikai szám	1	1	1	0	1
57	Tekercselés	Tekercselés	0	1	1	0	1
58	Dolgozó kód	Dolgozó kód	0	1	1	0	1
59	Pályaszám	Pályaszám	0	1	1	0	1
60	Nettó kg - vonalkód	Nettó kg	1	1	1	1	1
61	Rendelési szám - vonalkód	Rendelési szám	1	1	1	1	1
62	Táskaszám - vonalkód	Táskaszám	1	1	1	1	1
63	Megrendelt pld - vonalkód	Megrendelt pld	1	1	1	1	1
)TVX";

// One dictionary for many small code lists: the list's key, the code and the name. A code has
// meaning only within its key; 10 is "Beérkezett" under isoallapot but "Megnyitva" under
// softproofallapot.
const char* const SzotarSorok = R"TVX(
festekallapot	1	Új
festekallapot	2	Megrendelve
festekallapot	3	Készleten
festekallapot	4	Keverni
festekallapot	5	Problémás
festekallapot	6	Üzemben
crmadattipus	1	Ajánlat
crmadattipus	2	Táska
crmadattipus	3	Kimenő számla
crmadattipus	4	Bejövő számla
crmadattipus	5	ISO hibalap
crmadattipus	6	Projekt
isoallapot	10	Beérkezett
isoallapot	20	Kivizsgálás alatt
isoallapot	22	Indoklás leadva
isoallapot	23	Intézkedési tervet vár
isoallapot	25	Feldolgozás alatt
isoallapot	30	Lezárás alatt
isoallapot	32	Jóváhagyásra vár
isoallapot	35	Intézkedés
isoallapot	38	Intézkedés elvégezve
isoallapot	40	Lezárva
isoallapot	50	Jóváírásra vár
isoallapot	101	Törölt
softproofallapot	0	Feltöltésre vár
softproofallapot	1	Feltöltve
softproofallapot	10	Megnyitva
softproofallapot	20	Elutasítva
softproofallapot	30	Elfogadva
alvrendallapot	0	Új
alvrendallapot	1	Tervezett
alvrendallapot	10	Elküldve
alvrendallapot	20	Kiszállítva
alvrendallapot	30	Beérkezett
alvrendallapot	90	Törölt
alvrendallapot	99	Lezárt
palettastatusz	0	Nyomtatva
palettastatusz	1	Paletta
palettastatusz	20	Zárolt
palettastatusz	30	Készáruba mozgatva
szallitoallapot	0	Nyomtatva
szallitoallapot	30	Ellenőrzésre vár
szallitoallapot	40	Ellenőrzött
szallitoallapot	60	Számlázva
szallitoallapot	98	Törölve
szallitoallapot	99	Lezárva
megye	1	Budapest
megye	2	Bács-Kiskun
megye	3	Baranya
megye	4	Békés
megye	5	Borsod-Abaúj-Zemplén
megye	6	Csongrád
megye	7	Fejér
megye	8	Győr-Moson-Sopron
megye	9	Hajdú-Bihar
megye	10	Heves
megye	11	Jász-Nagykun-Szolnok
megye	12	Komárom-Esztergom
megye	13	Nógrád
megye	14	Pest
megye	15	Somogy
megye	16	Szabolcs-Szatmár-Bereg
megye	17	Tolna
megye	18	Vas
megye	19	Veszprém
megye	20	Zala
karuartipus	1	Normál
karuartipus	2	Viszonteladói
karuartipus	3	VIP
karuartipus	4	Akciós
festetelallapot	0	Új (import)
festetelallapot	10	Új
festetelallapot	20	Folyamatban
festetelallapot	60	Kész
festetelallapot	80	Nem feldolgozandó
festetelallapot	90	Törölt
orszagtipus	0	belföldi
orszagtipus	1	EU
orszagtipus	2	EU-n kívüli
orszagtipus	3	belföldi magánszemély
taskaarchiv	0	Kidobandó
taskaarchiv	10	Tárolandó
taskaarchiv	20	Archiválandó - 1 év
taskaarchiv	30	Archiválandó - 5 év
scajanlatallapot	0	Új
scajanlatallapot	10	Feldolgozás alatt
scajanlatallapot	80	Kiajánlva
scajanlatallapot	90	Elutasított
tvxconadattipus	1000	Készlet rendelés
tvxconadattipus	1001	Rendelés
tvxconadattipus	2000	Ajánlatkérés
tvxconadattipus	2001	Megkeresés
tvxconadattipus	3030	Alv. rendelés
tvxconadattipus	3031	Megrendelés
klisekiszereles	0	Köpenyezve
klisekiszereles	1	Ragasztózva
klisekiszereles	2	Darabolva
batchallapot	0	Terv
batchallapot	10	Kilövés alatt
batchallapot	20	Kilőve
batchallapot	30	Levilágítva
batchallapot	40	Megvilágítva
batchallapot	50	Kimosva
batchallapot	60	Szárítva
batchallapot	70	Utókezelve
batchallapot	80	Feldarabolva
batchallapot	90	Törölve
szallitotipus	1	Teljes
szallitotipus	2	Rész
szallitotipus	3	Alvállalkozó
szallitotipus	4	Műszaki
szallitotipus	5	Egyéb
szallitotipus	6	Belső
klisesetallapot	0	Új
klisesetallapot	5	Előkészítés alatt
klisesetallapot	10	Megrendelve
klisesetallapot	20	Aktív
klisesetallapot	30	Javítandó
klisesetallapot	95	Kidobva
klisesetallapot	99	Törölt
segedraktar_jog	20	Anyagot kivehet
segedraktar_jog	30	Új cikket létrehozhat
segedraktar_jog	40	Rendelést elküldhet
autorendeles	0	Nincs
autorendeles	1	Új rendelés rögzítése
autorendeles	2	Megrendelés elküldése
autorendeles	50	Beszállítói készlet kezelés
vqnxforma	1	Ofszet lemez
vqnxforma	2	Polimer klisé
vqnxforma	3	Metszet
vqnxforma	4	Szita
vqnxforma	5	Digitális
cimketipus	0	Alap csomag címke
vqnxgepcikk	0	Fix
vqnxgepcikk	10	Formakészítéshez
vqnxgepcikk	20	Beigazításhoz
vqnxgepcikk	30	Gyártáshoz
flexotermektipus	0	Címke
flexotermektipus	10	Tasak, talpas
flexotermektipus	15	Tasak, oldalredős
scalvrendallapot	0	Új
scalvrendallapot	5	Módosítás
scalvrendallapot	10	Elindítva
scalvrendallapot	90	Törölve
fizhatmod	0	Alapértelmezett
fizhatmod	1	Számla kelt
fizhatmod	2	Teljesítés
fizhatmod	3	Hónap vége
tablakalkmod	0	Rész tábla
tablakalkmod	1	Árban teljes tábla
tablakalkmod	2	Teljes tábla
flexoirany	0	Bármelyik
flexoirany	1	Futás irányban
flexoirany	2	Merőlegesen
vndrendeles	0	Új
vndrendeles	10	Elfogadva
vndrendeles	90	Elutasítva
vndrendeles	99	Törölve
rnal_vndallapot	0	-
rnal_vndallapot	5	Elküldve
rnal_vndallapot	10	Elfogadva
rnal_vndallapot	20	Visszajelzés
rnal_vndallapot	30	Feldolgozva
rnal_vndallapot	90	Elutasítva
scvnd_allapot	0	Új
scvnd_allapot	1	Automatikus feldolgozás
scvnd_allapot	10	Új üzenet miatt törölve
scvnd_allapot	20	Feldolgozva
vndjog	0	Nincs
vndjog	5	Idegen cikkszámot állíthat
vndjog	10	Készletet lát
vndjog	20	Rendeléssel kapcsolatos beállításokat is lát
vndjog	30	Felhasználásokat lát
vndjog	40	Várható mozgásokat is lát
vndjog	60	Rendelést készíthet
tekfelsebesseg	0	m/perc
tekfelsebesseg	1	m/óra
tekfelsebesseg	2	ütem/óra
konfsebesseg	0	ütem/perc
konfsebesseg	1	ütem/óra
rndjavallapot	0	Új
rndjavallapot	10	Elfogadva
rndjavallapot	90	Törölve
cikktipus	0	Alapanyag
cikktipus	1	Készáru
isointallapot	0	Új
isointallapot	10	Elfogadva
isointallapot	30	Elvégezve
isointallapot	45	Elutasítva
isointallapot	50	Lezárva
isointallapot	90	Törölve
karucsomagstatusz	1	Csomag
karucsomagstatusz	10	Zárolt
tekercsallapot	0	Kiszerelés alatt
tekercsallapot	10	Készleten
tekercsallapot	20	Szállításra előkészítve
tekercsallapot	50	Elszállítva
eshopallapot	0	Sablon
eshopallapot	10	Elküldve
eshopallapot	20	Visszaigazolva (SAP)
eshopallapot	90	Sikertelen, nem lett elküldve
vndeshopallapot	0	Új
vndeshopallapot	10	Feladva
gykpallapot	0	Aktív
gykpallapot	10	Feldolgozás alatt
gykpallapot	50	Feldoglozva
gykpallapot	90	Törölt
)TVX";

// The general help on the fields usable in a letter. It is HTML, and it reaches
// smslEsemenyHTMLSugo wrapped in CDATA.
const char* const AlapSugo =
    "<p>A levélben használható mezők:</p><ul>"
    "<li>{logo}: a cég logója (több cég esetén a táska cégéé)</li>"
    "<li>{csere}: táskaszám - cím</li>"
    "<li>{uzenet}: a rendszerüzenetként küldött szöveg</li></ul>";

// Help for event 20, which has three more fields than the general one. It is used twice: in place
// of the @ID20@ mark in the event table and as the id20 section of smslEsemenyHTMLSugo.
const char* const Id20Sugo =
    "<p>A levélben használható mezők:</p><ul>"
    "<li>{logo}: a cég logója (több cég esetén a táska cégéé)</li>"
    "<li>{csere}: táskaszám - cím</li>"
    "<li>{uzenet}: a rendszerüzenetként küldött szöveg</li>"
    "<li>{QR}: a diszpó azonosítója QR kódként</li>"
    "<li>{mennyiseg}: a szállítandó mennyiség</li>"
    "<li>{raklapszam}: a diszpó alap, sor és kiszerelés adataiból számolt raklapszám</li></ul>";

// Accented letters are written as hex escapes of code page 1250, so the literal itself is plain
// ASCII. The braces around tekercs, ok and mennyiseg are escaped because a bare brace opens a
// group in RTF; escaped, they remain in the text as placeholders.
const char* const TechSelejtRTF =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\f0\\fs20\\b M\\'fbszaki selejt jegyz\\'f5k\\'f6nyv\\b0\\par "
    "Tekercs azonos\\'edt\\'f3: \\{tekercs\\}\\par Selejt oka: \\{ok\\}\\par Mennyis\\'e9g: \\{mennyiseg\\}\\par }";

// One field of a table built by Define. The order of the columns in the list is also the order in
// which Fill reads the values of a row.
struct TCol {
    const char* Name;
    TFieldType Type;
    // The width in characters for string fields; the other types are given 0.
    int Size;
};

using TervixRovid::Tr;

// Gives the dataset a new structure and creates it empty and open, ready for Append. Names are
// converted as Latin-1, so a field name has to stay within that set.
void Define(TKXClientDataSet* ds, std::initializer_list<TCol> cols)
{
    // Definitions left from an earlier use would otherwise be kept beside the new ones;
    // OrszagTipusDataSet passes in a dataset of the caller that may already have some.
    ds->FieldDefs().Clear();
    for (const TCol& c : cols)
        ds->FieldDefs().Add(QString::fromLatin1(c.Name), c.Type, c.Size);
    ds->CreateDataSet();
}

// Appends the rows of a tab-separated UTF-8 text, matching columns to fields purely by position. A
// row shorter than the field list leaves the remaining fields null, and surplus columns are
// ignored. Rows are added to what the dataset already holds, and the cursor ends on the first
// record.
void Fill(TKXClientDataSet* ds, const char* rows)
{
    const TDisableControls tiltas(ds);
    // The raw literals begin with a line break right after the opening bracket; skipping empty
    // parts keeps that from becoming an empty record.
    for (const QString& line : QString::fromUtf8(rows).split(u'\n', Qt::SkipEmptyParts)) {
        // Empty parts are kept here, unlike in the split into lines: two tabs in a row are an
        // empty column, and dropping it would shift every later value one field to the left.
        const QStringList v = line.split(u'\t');
        ds->Append();
        for (int i = 0; i < ds->FieldCount() && i < v.size(); ++i) {
            TField* f = ds->Fields()[i];
            // A calculated field is not written, yet it still uses up the column at its index.
            // Such fields therefore have to come after the data fields, or a value of the row is
            // lost.
            if (f->FieldKind() != fkData || v[i].isEmpty())
                continue;
            // Exactly "1" is true and other text is false. An empty column never gets here, so a
            // Boolean without a value stays null and is not false.
            if (f->DataType() == ftBoolean)
                f->SetAsBoolean(v[i] == QLatin1String("1"));
            else if (v[i] == QLatin1String("@ID20@"))
                f->SetAsString(QString::fromUtf8(Id20Sugo));
            else
                f->SetAsString(v[i]);
        }
        ds->Post();
    }
    ds->First();
}

// Deletes the rows whose Field equals one of the values.
void Remove(TKXClientDataSet* ds, const QString& Field, const QVariantList& Values)
{
    // Locate and Delete repeat until no row matches, so duplicates go as well, and a value that is
    // not in the table does nothing. Each pass deletes a row, which is what ends the loop.
    for (const QVariant& v : Values)
        while (ds->Locate(Field, v))
            ds->Delete();
    ds->First();
}

}  // namespace

namespace dmKonstansok {
// Guarded pointer: it is null before the module is set and again once it has been freed.
// GlobalTervixSzotar depends on that.
QPointer<TKonstansData> KonstansData;
// The folder of konst_telepules.txt and mnbrovidbanklista.txt. While it is empty, the "konstans"
// folder beside the program is used.
QString ForrasMappa;
// The list TaskaAllapotNev looks names up in. It is not owned here, and the pointer clears itself
// when the dataset is freed.
QPointer<TDataSet> TaskaAllapotLista;
}  // namespace dmKonstansok

// ------------------------------------------------------------ the module

TKonstansData::TKonstansData(QObject* AOwner) : QObject(AOwner)
{
    // Checked before a single table is made, because DatamoduleCreate decides by the printing
    // house which rows to delete; with code 0 those tests would quietly choose the wrong set.
    if (Nyomda.kod == 0)
        throw Exception(QStringLiteral("A nyomda nem azonosítható a konstans táblák felépítésekor!"));
    DatamoduleCreate();
}

TKonstansData::~TKonstansData()
{
    // The name is set only once EngedelyKategTempTablaNev has committed its table, so a module
    // that was never asked for it sends nothing to the database here.
    if (!FEngedelyKategTempTablaNev.isEmpty()) {
        try {
            TervixQuery::DropTable(FEngedelyKategTempTablaNev, true);
        } catch (...) {
            // The destructor never raises: the temporary table goes with the session.
        }
    }
}

// Makes an unstructured table owned by the module, which frees it as a child object. The object
// name repeats the member's name, so the table can be found by it.
TTervixClientDataSet* TKonstansData::NewTable(const char* Name)
{
    auto* ds = new TTervixClientDataSet(this);
    ds->setObjectName(QString::fromLatin1(Name));
    return ds;
}

// Builds the tables that are wanted from the start. Within a table the order matters: Define
// first, then any index, then Fill, and Remove last, since it can only delete rows that are
// already in.
void TKonstansData::DatamoduleCreate()
{
    // Settlements.
    g_telepulesek = NewTable("g_telepulesek");
    Define(g_telepulesek, {{"kod", ftAutoInc, 0}, {"isz", ftInteger, 0}, {"nev", ftWideString, 30},
                           {"megye_kod", ftInteger, 0}, {"geo_lat", ftFloat, 0}, {"geo_lon", ftFloat, 0}});
    // The indexes are added after Define, which creates the table, and before the rows are loaded.
    // The primary one is selected at the end, so the table is walked in the order of kod.
    g_telepulesek->AddIndex(QStringLiteral("pk_telepules"), QStringLiteral("kod"), ixPrimary);
    g_telepulesek->AddIndex(QStringLiteral("ix_isz"), QStringLiteral("isz"));
    g_telepulesek->AddIndex(QStringLiteral("ix_nev"), QStringLiteral("nev"), ixCaseInsensitive);
    g_telepulesek->AddIndex(QStringLiteral("ix_isznev"), QStringLiteral("isz;nev"), ixCaseInsensitive);
    g_telepulesek->AddIndex(QStringLiteral("ix_megye"), QStringLiteral("megye_kod"));
    g_telepulesek->AddIndex(QStringLiteral("ix_geo"), QStringLiteral("geo_lat;geo_lon"));
    g_telepulesek->SetIndexName(QStringLiteral("pk_telepules"));
    {
        const QString folder = dmKonstansok::ForrasMappa.isEmpty()
                                   ? QCoreApplication::applicationDirPath() + QStringLiteral("/konstans")
                                   : dmKonstansok::ForrasMappa;
        QFile f(folder + QStringLiteral("/konst_telepules.txt"));
        // A file that cannot be opened is no error: the settlement table then exists with its
        // fields and indexes, but without rows.
        if (f.open(QIODevice::ReadOnly))
            LoadTelepulesek(f);
    }

    Engedelykateg = NewTable("Engedelykateg");
    Define(Engedelykateg, {{"kod", ftInteger, 0}, {"nev", ftWideString, 20}});
    Fill(Engedelykateg, EngedelykategSorok);
    CRMFeladat = NewTable("CRMFeladat");
    Define(CRMFeladat, {{"kod", ftInteger, 0}, {"nev", ftWideString, 20}});
    Fill(CRMFeladat, CRMFeladatSorok);
    SzamalTipusok = NewTable("SzamalTipusok");
    Define(SzamalTipusok, {{"kod", ftInteger, 0}, {"nev", ftWideString, 20}});
    Fill(SzamalTipusok, SzamalTipusokSorok);
    // Declared with KOD and NEV in capitals, while the translation below addresses "nev" in all
    // its tables; the lookup of fields by name must ignore case for this one to work.
    ISOAllapot = NewTable("ISOAllapot");
    Define(ISOAllapot, {{"KOD", ftSmallint, 0}, {"NEV", ftWideString, 25}});
    Fill(ISOAllapot, ISOAllapotSorok);
    Muvelet = NewTable("Muvelet");
    Define(Muvelet, {{"kod", ftSmallint, 0}, {"nev", ftWideString, 15}});
    Fill(Muvelet, MuveletSorok);
    Urlaptipus = NewTable("Urlaptipus");
    Define(Urlaptipus, {{"kod", ftInteger, 0}, {"nev", ftWideString, 20}});
    Fill(Urlaptipus, UrlaptipusSorok);

    jognevek = NewTable("jognevek");
    Define(jognevek, {{"kod", ftSmallint, 0}, {"nev", ftWideString, 50}, {"csoport", ftInteger, 0},
                      {"nyomda", ftInteger, 0}});
    Fill(jognevek, JognevekSorok);
    // Right 1872 is offered everywhere but at this printing house.
    if (Nyomda.kod == Nyomda238Kod())
        Remove(jognevek, QStringLiteral("kod"), {1872});
    // Runs for every printing house. The row's group, -1, has no counterpart in JogCsoport.
    Remove(jognevek, QStringLiteral("kod"), {-99});

    esemenytipus = NewTable("esemenytipus");
    // Thirteen columns, in the order of the row text. Row 1, for example, gives robot false, the
    // condition table engedelykateg with the relation "<=", kateg 100 and cikk false, and leaves
    // the last three null. kateg points to another row of this same table: rows such as 100, 200
    // or 700 have -1 there and serve as headings. The number of an event does not tell its
    // heading; 1004 belongs to 400.
    Define(esemenytipus, {{"kod", ftInteger, 0}, {"nev", ftWideString, 50}, {"robot", ftBoolean, 0},
                          {"felteteltabla", ftWideString, 50}, {"feltetelnev", ftWideString, 50},
                          {"feltetellehet", ftBoolean, 0}, {"relacio", ftWideString, 2}, {"idolehet", ftBoolean, 0},
                          {"kateg", ftInteger, 0}, {"cikk", ftBoolean, 0}, {"csereszoveg", ftWideString, 100},
                          {"htmlsugo", ftWideMemo, 0}, {"feltetelsql", ftWideString, 500}});
    esemenytipus->AddIndex(QStringLiteral("ix_kod"), QStringLiteral("kod"));
    esemenytipus->SetIndexName(QStringLiteral("ix_kod"));
    Fill(esemenytipus, EsemenytipusSorok);
    // From here on the filled table is cut down to the events that can occur at this printing
    // house. The three tests are independent, so a row goes if its own condition fails, whatever
    // the others say.
    if (!IsNyomda1())
        Remove(esemenytipus, QStringLiteral("kod"), {1121});
    // The events on rolls and on closing or recalculating stock, kept only where the printing
    // house works with rolls.
    if (!IsTekercsesNyomda())
        Remove(esemenytipus, QStringLiteral("kod"), {1122, 1124, 1125, 1126, 1129, 1130, 1131, 1136});
    // The change of a customer's order is kept only while the interface asked here is active. The
    // question is put once, at construction, so a later switch does not bring the row back.
    if (!TVPX_IFACES::KVSAPAktiv())
        Remove(esemenytipus, QStringLiteral("kod"), {1139});

    JogCsoport = NewTable("JogCsoport");
    Define(JogCsoport, {{"kod", ftInteger, 0}, {"nev", ftWideString, 40}});
    Fill(JogCsoport, JogCsoportSorok);

    KtgTipusok = NewTable("KtgTipusok");
    Define(KtgTipusok, {{"kod", ftSmallint, 0}, {"nev", ftWideString, 20}});
    // With the index selected, the units come in the order of their codes, whatever the order of
    // the text.
    KtgTipusok->AddIndex(QStringLiteral("ix_kod"), QStringLiteral("kod"));
    KtgTipusok->SetIndexName(QStringLiteral("ix_kod"));
    Fill(KtgTipusok, KtgTipusokSorok);
    // Four separate tests, each for its own codes. A printing house that passes none of them is
    // left without 22, 31, 32, 34, 35, 36 and 37, that is with 30 of the 37 units.
    if (!IsNyomda1())
        Remove(KtgTipusok, QStringLiteral("kod"), {22});
    if (!IsCsomagoloNyomda())
        Remove(KtgTipusok, QStringLiteral("kod"), {31, 32});
    if (!VanTekercsesTechnologia())
        Remove(KtgTipusok, QStringLiteral("kod"), {36, 37});
    if (!IsNyomda488())
        Remove(KtgTipusok, QStringLiteral("kod"), {34, 35});
    // Filled whole: none of the tests above applies to it, so 36 and 37 are present here even
    // where KtgTipusok has lost them.
    TekNyomKtgTipusok = NewTable("TekNyomKtgTipusok");
    Define(TekNyomKtgTipusok, {{"kod", ftSmallint, 0}, {"nev", ftWideString, 20}});
    Fill(TekNyomKtgTipusok, TekNyomKtgTipusokSorok);

    // Comes after the deletions, so that only the remaining rows are handled. A table added to
    // this list needs a "nev" column. EngedelyKategTempTablaNev later copies Engedelykateg with
    // the names as this step leaves them.
    for (TKXClientDataSet* ds : {static_cast<TKXClientDataSet*>(Engedelykateg), static_cast<TKXClientDataSet*>(KtgTipusok),
                                 static_cast<TKXClientDataSet*>(CRMFeladat), static_cast<TKXClientDataSet*>(SzamalTipusok),
                                 static_cast<TKXClientDataSet*>(ISOAllapot), static_cast<TKXClientDataSet*>(Muvelet)})
        kxsimpletranstools::GlobalTransTool()->MemdataCrossTransEx(ds, QStringLiteral("nev"));

    Jelentesek = NewTable("Jelentesek");
    Define(Jelentesek, {{"tipus", ftInteger, 0}, {"kod", ftInteger, 0}, {"nev", ftWideString, 50},
                        {"csoport", ftInteger, 0}, {"anchor", ftWideString, 20}});
    // Define has already opened the table. It is closed to take in the calculated field and
    // created a second time below, now with that field as part of its structure.
    Jelentesek->Close();
    kxdstools::AddCalculatedField(Jelentesek, Jelentesek, QStringLiteral("CsoportNev"), &TWideStringField::Create, 30);
    // Names the report's group from its code: 1, 2 and 3 have a name, another value gives an empty
    // text. The handler is in place before the table is opened again and filled.
    Jelentesek->OnCalcFields = [](TDataSet* ds) {
        const int cs = ds->FieldByName(QStringLiteral("csoport"))->AsInteger();
        ds->FieldByName(QStringLiteral("CsoportNev"))
            ->SetAsString(cs == 1 ? QStringLiteral("Kereskedelem")
                                  : cs == 2 ? QStringLiteral("Termelés") : cs == 3 ? QStringLiteral("Pénzügy") : QString());
    };
    Jelentesek->CreateDataSet();
    // Sorting is by kod alone, so the reports of tipus 2 (10 to 330) come before those of tipus 1
    // (1010 and up), and 1070 takes its place after 1060 although it is last in the text.
    Jelentesek->AddIndex(QStringLiteral("ix_kod"), QStringLiteral("kod"));
    Jelentesek->SetIndexName(QStringLiteral("ix_kod"));
    Fill(Jelentesek, JelentesekSorok);
    // 2010 and 2015 share the name "Termelési jelentés" and the group, and differ in their anchor.
    // At these printing houses only 2015 remains, so the name appears once.
    if (Nyomda.kod == 237 || Nyomda.kod == 998 || Nyomda.kod == Nyomda238Kod())
        Remove(Jelentesek, QStringLiteral("kod"), {2010});

    NAVAdomentes = NewTable("NAVAdomentes");
    Define(NAVAdomentes, {{"NavID", ftWideString, 10}, {"Megnevezes", ftWideString, 250}});
    Fill(NAVAdomentes, NAVAdomentesSorok);

    smslEsemenyHTMLSugo = new TTervixMultiStringList(this);
    // The items together form an XML text with one element for each help. The CDATA sections keep
    // the HTML tags of the help from being read as elements of that XML.
    smslEsemenyHTMLSugo->SetItems({QStringLiteral("<TervixMultiStringList>"),
                                   QStringLiteral("<alap><![CDATA[") + QString::fromUtf8(AlapSugo) +
                                       QStringLiteral("]]></alap>"),
                                   QStringLiteral("<id20><![CDATA[") + QString::fromUtf8(Id20Sugo) +
                                       QStringLiteral("]]></id20>"),
                                   QStringLiteral("</TervixMultiStringList>")});
    ssl_rtf_pelmos_tech_selejt = QStringList{QString::fromUtf8(TechSelejtRTF)};
    FejekLista = new TImageList(this, 16, 16);
    // Pictures need the GUI application (absent in console helpers).
    for (int i = 0; i < 10 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()); ++i) {
        QPixmap pm(16, 16);
        // Ten hues 36 degrees apart, from 0 to 324, so the pictures differ and the hue stays below
        // the limit of 359 that QColor accepts.
        pm.fill(QColor::fromHsv(i * 36, 160, 220));
        QPainter p(&pm);
        // A one-pixel outline drawn with width 15 covers the pixels 0 to 15, exactly the edge of
        // the 16 by 16 picture.
        p.drawRect(0, 0, 15, 15);
        // The painter has to let go of the pixmap before the list takes it over.
        p.end();
        FejekLista->Add(pm);
    }

    // The dictionary brings its own dataset with a structure of its own, so Define is not called
    // for it; it is only opened if it is not open yet.
    FTervixSzotar = new TTervixSzotarCDS(this);
    TTervixClientDataSet* sz = FTervixSzotar->insideDataSet();
    if (!sz->Active())
        sz->Open();
    // Matching is by position here too: the first three fields of the inner dataset must be the
    // key, the code and the name, in this order.
    Fill(sz, SzotarSorok);
}

// Built on the first call and kept; later calls return the same object, owned by the module.
// Callers share its cursor, so none may count on the position another one left.
TTervixClientDataSet* TKonstansData::FajlTipusok()
{
    if (!FFajlTipusok) {
        FFajlTipusok = NewTable("FajlTipusok");
        // The SQL columns are declared 250 characters wide, which bounds the length of a new
        // "when" branch or join. The mark has 5 characters, all of them used by ZPRJK.
        Define(FFajlTipusok, {{"jel", ftWideString, 5}, {"nev", ftWideString, 50}, {"fajllehet", ftBoolean, 0},
                              {"PartnerMezo", ftWideString, 250}, {"CimMezo", ftWideString, 250},
                              {"LeftJoin", ftWideString, 250}, {"FajlkeresoJog", ftWideString, 50},
                              {"KeresoChecked", ftBoolean, 0}});
        Fill(FFajlTipusok, FajlTipusokSorok);
        // The deletions happen once, when the table is built, and so belong to the printing house
        // known at that moment.
        if (!IsNyomda1())
            Remove(FFajlTipusok, QStringLiteral("jel"), {QStringLiteral("TAG")});
        if (!IsTekercsesNyomda())
            Remove(FFajlTipusok, QStringLiteral("jel"), {QStringLiteral("ZPRJK")});
    }
    return FFajlTipusok;
}

// Made on demand and shared between callers in the same way as FajlTipusok(), but with the same
// rows at every printing house.
TTervixClientDataSet* TKonstansData::KalkAnyagTipus()
{
    if (!FKalkAnyagTipus) {
        FKalkAnyagTipus = NewTable("KalkAnyagTipus");
        Define(FKalkAnyagTipus, {{"kod", ftInteger, 0}, {"nev", ftWideString, 50}, {"x", ftBoolean, 0},
                                 {"y", ftBoolean, 0}, {"suly", ftBoolean, 0}, {"volumen", ftBoolean, 0},
                                 {"vastagsag", ftBoolean, 0}, {"me", ftWideString, 5}, {"artipuskod", ftWideString, 50}});
        Fill(FKalkAnyagTipus, KalkAnyagTipusSorok);
    }
    return FKalkAnyagTipus;
}

// Made on demand as well. The rows are the same everywhere, but one printing house has its own
// wording for code 56.
TTervixClientDataSet* TKonstansData::EtikettAdatok()
{
    if (!FEtikettAdatok) {
        FEtikettAdatok = NewTable("EtikettAdatok");
        Define(FEtikettAdatok, {{"kod", ftInteger, 0}, {"nev", ftWideString, 50}, {"cimke", ftWideString, 50},
                                {"alap", ftBoolean, 0}, {"tekercs", ftBoolean, 0}, {"tekdoboz", ftBoolean, 0},
                                {"vonalkod", ftBoolean, 0}, {"prn", ftBoolean, 0}});
        Fill(FEtikettAdatok, EtikettAdatokSorok);
        // Locate both tests that the row exists and moves to it, so the Edit below cannot change
        // another record if 56 should ever be taken out of the text.
        if (Nyomda.kod == 5088 && FEtikettAdatok->Locate(QStringLiteral("kod"), 56)) {
            FEtikettAdatok->Edit();
            FEtikettAdatok->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Tasakszám"));
            FEtikettAdatok->FieldByName(QStringLiteral("cimke"))->SetAsString(QStringLiteral("Tasakszám"));
            FEtikettAdatok->Post();
            // Locate has left the cursor on row 56; callers get the table standing on its first
            // record, as after Fill.
            FEtikettAdatok->First();
        }
    }
    return FEtikettAdatok;
}

// Appends one settlement for each non-empty line of the file. The line "9999;Falu;3;47,5;19,25"
// gives isz 9999, nev "Falu", megye_kod 3, geo_lat 47.5 and geo_lon 19.25. The field kod is not
// written, being an auto-increment one. Calling it again would add the rows a second time.
void TKonstansData::LoadTelepulesek(QIODevice& Source)
{
    // This file is in the ANSI code page, unlike the bank list, which is read as UTF-8; a file
    // saved in the other encoding would spoil the accented names.
    const QString text = codepage::DecodeAnsi(Source.readAll());
    const TDisableControls tiltas(g_telepulesek);
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts)) {
        // The postal code takes the first four characters and the fifth is a separator of whatever
        // kind, so the list proper starts at position 5, and parts counts from the name.
        const QStringList parts = line.mid(5).split(u';');
        g_telepulesek->Append();
        g_telepulesek->FieldByName(QStringLiteral("isz"))->SetAsInteger(StrToInt(line.left(4)));
        g_telepulesek->FieldByName(QStringLiteral("nev"))->SetAsString(parts.value(0));
        // A county that is missing or not a number becomes 0, which is no code in the megye list
        // (1 to 20).
        g_telepulesek->FieldByName(QStringLiteral("megye_kod"))->SetAsInteger(StrToIntDef(parts.value(1), 0));
        // Coordinates are written with a decimal comma; the separator is passed explicitly so that
        // the result does not hang on the language settings of the machine.
        g_telepulesek->FieldByName(QStringLiteral("geo_lat"))->SetAsFloat(kxsystools::StrToFloatSep(parts.value(2), u','));
        g_telepulesek->FieldByName(QStringLiteral("geo_lon"))->SetAsFloat(kxsystools::StrToFloatSep(parts.value(3), u','));
        g_telepulesek->Post();
    }
    g_telepulesek->First();
}

// Reads the bank list into FBankLista at the first need. Both functions that use the list call it
// first, so neither has to be called before the other.
void TKonstansData::BankListaBetoltes()
{
    if (FBankListaBetoltve)
        return;
    // Set before the file is opened, so a file that is absent is looked for once and not at every
    // lookup; the list then stays empty for the life of the module.
    FBankListaBetoltve = true;
    const QString folder = dmKonstansok::ForrasMappa.isEmpty()
                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/konstans")
                               : dmKonstansok::ForrasMappa;
    QFile f(folder + QStringLiteral("/mnbrovidbanklista.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    for (const QString& line :
         QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts)) {
        const int eq = int(line.indexOf(u'='));
        // Lines without "=" or with nothing before it are left out. Only the first "=" divides, so
        // "123=A=B" is stored as the name "A=B" under 123. The key is stored untrimmed and has to
        // be exactly the three digits that are searched for.
        if (eq > 0)
            FBankLista.emplace(line.left(eq), line.mid(eq + 1));
    }
}

// Accepts a whole account number as well as its first three digits, since only those are looked
// at: "12345678" is searched as "123". An unknown prefix and an unread list both give an empty
// text.
QString TKonstansData::MNBBankszamToBankNev(const QString& aSzlszElsoHaromSzamjegye)
{
    BankListaBetoltes();
    const auto it = FBankLista.find(aSzlszElsoHaromSzamjegye.left(3));
    return it == FBankLista.end() ? QString() : it->second.trimmed();
}

// Several prefixes may belong to the same bank, so each name is listed once, compared after
// trimming; prefixes with a blank name are left out.
QStringList TKonstansData::BankNevek()
{
    BankListaBetoltes();
    QStringList nevek;
    for (const auto& [kod, nev] : FBankLista) {
        const QString n = nev.trimmed();
        if (!n.isEmpty() && !nevek.contains(n))
            nevek << n;
    }
    return nevek;
}

// Copies Engedelykateg into a temporary table of the database, so that SQL can join to it, and
// returns the table's name. The work is done once and the name is remembered. PostgreSQL shows a
// temporary table only to the session that made it, so queries using the name have to run on that
// same connection.
QString TKonstansData::EngedelyKategTempTablaNev()
{
    if (!FEngedelyKategTempTablaNev.isEmpty())
        return FEngedelyKategTempTablaNev;
    QString name;
    TervixQuery::UniqueTempTableName(name);
    // The quoted form is for the SQL texts built here; what is remembered, returned and later
    // given to DropTable is the bare name.
    const QString quoted = kxpgsqltools::QuoteIdentifier(name);
    // The creation and the rows form one transaction, so a half-filled table is never committed.
    // By default PostgreSQL keeps the rows of a temporary table after the commit.
    TPgTransaction tr(DefaultPgConnection());
    TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + quoted + u' ' +
                             QStringLiteral("(kod integer not null primary key, nev varchar(100))"));
    // Selects from the table that is still empty, only to have a dataset to append to. It has no
    // owner, so the smart pointer frees it on every way out.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from ") + quoted, true));
    q->Open();
    {
        // The walk moves the cursor of a shared table. Controls bound to it are held still
        // meanwhile, and it ends on the first record, not on the one it stood on before.
        const TDisableControls tiltas(Engedelykateg);
        for (Engedelykateg->First(); !Engedelykateg->Eof(); Engedelykateg->Next()) {
            q->Append();
            q->FBN(QStringLiteral("kod"))->SetAsInteger(Engedelykateg->FieldByName(QStringLiteral("kod"))->AsInteger());
            q->FBN(QStringLiteral("nev"))->SetAsString(Engedelykateg->FieldByName(QStringLiteral("nev"))->AsString());
            q->Post();
        }
        Engedelykateg->First();
    }
    tr.Commit();
    // Stored only after the commit: if an earlier step raises, the member stays empty and the next
    // call starts again with a new name.
    FEngedelyKategTempTablaNev = name;
    return name;
}

// ------------------------------------------------------------ code names

namespace dmKonstansok {

namespace {

// Returns the name paired with the code, the first match if there are several, and an empty text
// for an unknown code. The callers pass that on, so an empty result means "no such code" in the
// functions built on it. Translate decides whether the name goes through Tr.
QString Pick(int Kod, std::initializer_list<std::pair<int, const char*>> names, bool Translate)
{
    for (const auto& [k, n] : names)
        if (k == Kod)
            return Translate ? Tr(QString::fromUtf8(n)) : QString::fromUtf8(n);
    return QString();
}

}  // namespace

// Null while no module exists, so callers have to test it, as SzotarErtek does.
TTervixSzotarCDS* GlobalTervixSzotar()
{
    return KonstansData ? KonstansData->FTervixSzotar : nullptr;
}

// Returned untranslated, unlike the names of most functions below.
QString NyomtatottOldalNev(int Kod)
{
    return Pick(Kod, {{0, "Egy oldalon"}, {1, "Két oldal, nyomatlan"}, {2, "Két oldal"}, {3, "Két oldal, másik tag"}},
                false);
}

QString PerforacioNev(int Kod)
{
    return Pick(Kod, {{1, "Keresztperforáció"}, {2, "Hosszperforáció"}, {3, "Szakaszperforáció"}, {4, "Szélperforáció"},
                      {5, "Stancolás"}, {6, "Lapperforáció"}},
                true);
}

QString KiegeszitoMuveletNev(int Kod)
{
    return Pick(Kod, {{1, "UV szárítás"}, {2, "Riccelés"}, {3, "Mech. sorszám."}, {4, "Ink-jet"}, {5, "Perforáció"}},
                true);
}

QString DiszpoTipusNev(int Kod)
{
    return TervixDiszpoData::DiszpoTipusNev(Kod);
}

// The codes do not follow the course of events: 10 ("Kiadásra vár") is a larger number than 4
// ("Törölve"), so states should not be compared by size.
QString IgenylesAllapotNev(int Kod)
{
    return Pick(Kod, {{0, "Igényelve"}, {1, "Jóváhagyva"}, {2, "Utalványozva"}, {3, "Kiadva"}, {4, "Törölve"},
                      {10, "Kiadásra vár"}},
                true);
}

// Unlike the functions that use Pick, this one asks the plate-status handler, so the names come
// from the same objects the rest of the program works with.
QString LemezAllapotNev(int Kod)
{
    try {
        // An exception raised for the code is turned into an empty text, which gives callers the
        // same answer for an unknown code as Pick does.
        return Tr(GlobalLemezAllapotKezelo()->AllapotObjektum(Kod)->Nev());
    } catch (const Exception&) {
        return QString();
    }
}

QString PapirAllapotNev(int Kod)
{
    try {
        return Tr(GlobalPapirAllapotKezelo()->AllapotObjektum(Kod)->Nev());
    } catch (const Exception&) {
        return QString();
    }
}

// The colour belonging to the name given by PapirAllapotNev; -1 means that there is none for this
// code, so it has to be tested before it is used as a colour.
int PapirAllapotSzin(int Kod)
{
    try {
        return GlobalPapirAllapotKezelo()->AllapotObjektum(Kod)->Szin;
    } catch (const Exception&) {
        return -1;
    }
}

// -1 is a real state here ("Lefoglalva") and so cannot stand for a missing value.
QString RendelesAllapotNev(int Kod)
{
    return Pick(Kod, {{-1, "Lefoglalva"}, {0, "Terv"}, {1, "Rendelhető"}, {2, "Megrendelve"}, {3, "Leszállítva"},
                      {4, "Törölt"}, {25, "Visszaigazolva"}},
                true);
}

// Codes 1 to 4 have the same names everywhere, 5 and 6 depend on the printing house. The same
// stored 6 reads "Sablon" at three of them and "Sorozat" at the rest, so the text should not be
// stored or compared in place of the code.
QString TaskaUtanNev(int Kod)
{
    const int ny = Nyomda.kod;
    const char* five = ny == Nyomda431Kod() ? "Kapcsolt" : "Grafikai";
    const char* six = (ny == 5074 || ny == Nyomda238Kod() || ny == Nyomda364Kod()) ? "Sablon" : "Sorozat";
    if (Kod == 0)
        return QString();
    return Pick(Kod, {{1, "Változatlan után."}, {2, "Mód. után."}, {3, "Javítás"}, {4, "Altáska"}, {5, five}, {6, six}},
                true);
}

QString EngedelyNev(int Kod)
{
    return Pick(Kod, {{0, "Nincs"}, {1, "Szállítás"}, {2, "Táska"}, {3, "Ajánlat"}}, true);
}

QString KotesElemNev(int Kod)
{
    return Pick(Kod, {{1, "Előzék"}, {2, "KK Lemez"}, {3, "Hátlemez"}, {4, "Vászon"}, {5, "Jelzőszalag"},
                      {6, "Oromszegő"}, {7, "Egyenes hát"}, {8, "Fólia"}, {9, "Félvászon"}, {10, "Tok (fólia/tömlő)"},
                      {11, "Egyéb"}, {12, "KK Lemez + egyenes hát"}},
                true);
}

namespace {
// Looks a code up in the module's dictionary. "N/A" covers three cases alike: no module yet, a key
// that is not there, and a code without a name. It differs from the empty text that Pick gives, so
// a test for emptiness does not detect an unknown code here.
QString SzotarErtek(const QString& Jelzo, int Kod)
{
    TTervixSzotarCDS* sz = GlobalTervixSzotar();
    if (!sz)
        return QStringLiteral("N/A");
    const QString v = sz->GetSzotarErtek(Jelzo, Kod);
    return v.isEmpty() ? QStringLiteral("N/A") : v;
}
}  // namespace

QString AlvrendAllapotNev(int Kod)
{
    return SzotarErtek(QStringLiteral("alvrendallapot"), Kod);
}

// Reads the fuller list of the dictionary, so 22 gives "Indoklás leadva" although the ISOAllapot
// table has no such row.
QString IsoAllapotNev(int Kod)
{
    return SzotarErtek(QStringLiteral("isoallapot"), Kod);
}

// Which codes exist depends on the printing house, not just how they are called: 3 has a name in
// the first list only, and 0 is "Átfordítva" there but "S + W" elsewhere.
QString FordulatNev(int Kod)
{
    const int ny = Nyomda.kod;
    if (ny == Nyomda238Kod())
        return Pick(Kod, {{0, "Átfordítva"}, {1, "SF. Beforg."}, {2, "- - - - - - -"}, {3, "Buktatva"}}, true);
    // Two printing houses use "Átford." for code 1; the other names of the list are common.
    const char* one = (ny == 373 || ny == 237) ? "Átford." : "Beforg.";
    return Pick(Kod, {{0, "S + W"}, {1, one}, {2, "Bukt."}}, true);
}

QString UtalasiAllapotNev(int Kod)
{
    return Pick(Kod, {{0, "Új"}, {5, "Problémás"}, {10, "Ellenőrizve"}, {20, "Utalható"}, {30, "Átutalásban"},
                      {40, "Átutalva"}, {50, "Fizetve"}},
                true);
}

// Needs no module, unlike the Muvelet table, which has the same pairs.
QString MuveletTipusNev(int Kod)
{
    return Pick(Kod, {{1, "Előkészítés"}, {2, "Nyomás"}, {3, "Kötészet"}, {7, "Anyag"}, {8, "Alvállalkozó"}}, true);
}

// Code 1 is the only one that varies: "db" at printing house 439, "pld" at the others. Units are
// not translated.
QString MennyisegiEgysegNev(int Kod)
{
    return Pick(Kod, {{0, "m"}, {1, Nyomda.kod == 439 ? "db" : "pld"}, {2, "kg"}, {3, "m2"}}, false);
}

// Not the same as the crmadattipus entries of the dictionary: 2 is "Megrendelés" here and "Táska"
// there, and 6 ("Projekt" there) gives an empty text here.
QString CRMAdatTipusNev(int Kod)
{
    return Pick(Kod, {{0, "-"}, {1, "Ajánlat"}, {2, "Megrendelés"}, {3, "Kimenő számla"}, {4, "Bejövő számla"},
                      {5, "ISO hibalap"}},
                true);
}

// 0 and 1 have the same name, so the code cannot be found back from the text.
QString BekeszitesAllapotNev(int Kod)
{
    return Pick(Kod, {{0, "Elrakva"}, {1, "Elrakva"}, {2, "Bekészítve"}, {3, "Előkészítve"}}, true);
}

QString TaskaAllapotNev(int Kod)
{
    TDataSet* ds = TaskaAllapotLista.data();
    // A published list that is not read yet is read on first use.
    if (ds && !ds->Active()) {
        // After a failed Open the list stays inactive and the next call tries again; the names
        // appear by themselves once the connection is there.
        try {
            ds->Open();
        } catch (const std::exception&) {
            // no list to read (no connection yet): the name stays unknown
        }
    }
    if (ds && ds->Active()) {
        // Lookup does not move the cursor of the list, which others may be using. A row whose name
        // is null counts as not found.
        const QVariant v = ds->Lookup(QStringLiteral("kod"), Kod, QStringLiteral("nev"));
        if (!v.isNull() && v.isValid())
            return v.toString();
    }
    return Tr(QStringLiteral("????"));
}

// Builds the notice for a certified job: an empty text gives "FSC munka!", "Mix" gives "FSC - Mix
// munka!", and "pefc" gives "pefc munka!", without the FSC prefix, since PEFC and Ecolabel are
// marks of their own.
QString FSCMunkaSzoveg(const QString& Text)
{
    if (Text.isEmpty())
        return QStringLiteral("FSC munka!");
    // Capitals serve the comparison only; the notice keeps the text as it was written.
    const QString up = Text.toUpper();
    if (up.contains(QLatin1String("PEFC")) || up.contains(QLatin1String("ECOLABEL")))
        return Text + QStringLiteral(" munka!");
    return QStringLiteral("FSC - ") + Text + QStringLiteral(" munka!");
}

// Each call makes a new table for AOwner, so callers do not share a cursor; with a null owner the
// caller has to free it. The code is a text field here, "1" and not 1, which matters when
// searching. The last column groups several methods under OTHER, so it does not lead back to the
// code.
TTervixClientDataSet* FizetesiModokDataSet(QObject* AOwner)
{
    auto* ds = new TTervixClientDataSet(AOwner);
    Define(ds, {{"kod", ftWideString, 30}, {"nev", ftWideString, 200}, {"angolnev", ftWideString, 50},
                {"NAVnev", ftWideString, 10}});
    Fill(ds, "1\tKészpénz\tCash\tCASH\n2\tÁtutalás\tBank transfer\tTRANSFER\n3\tUtánvét\tMail order\tOTHER\n"
             "4\tBankkártya\tCredit card\tOTHER\n5\tCsekk\tCheque\tOTHER\n6\tBartel\tBartel\tOTHER\n"
             "7\tKompenzáció\tCompensation\tOTHER\n8\tVáltó\tBill\tVOUCHER");
    // Only after the rows are in, because Fill has to append to the table.
    ds->SetReadOnly(true);
    ds->First();
    return ds;
}

// The position in the list is the code: OrszagTipusDataSet numbers the names from 0, and the tests
// below rely on 1 being EU and 2 being outside the EU. New names can only go to the end, and the
// orszagtipus entries of the dictionary have to follow.
QStringList OrszagTipusNevek()
{
    return {QStringLiteral("belföldi"), QStringLiteral("EU"), QStringLiteral("EU-n kívüli"),
            QStringLiteral("belföldi magánszemély")};
}

// Replaces the whole content of the list; nothing already in it is kept.
void OrszagTipusLista(QStringList& List)
{
    List = OrszagTipusNevek();
}

// Turns a dataset of the caller into the table of country types: its former fields and rows are
// lost. The rows become 0 "belföldi", 1 "EU", 2 "EU-n kívüli" and 3 "belföldi magánszemély".
void OrszagTipusDataSet(TKXClientDataSet* DS)
{
    {
        const TDisableControls tiltas(DS);
        // The dataset may come in open; it has to be closed before Define gives it another
        // structure.
        DS->Close();
        Define(DS, {{"kod", ftInteger, 0}, {"nev", ftWideString, 100}});
        const QStringList names = OrszagTipusNevek();
        for (int i = 0; i < names.size(); ++i) {
            DS->Append();
            DS->FieldByName(QStringLiteral("kod"))->SetAsInteger(i);
            DS->FieldByName(QStringLiteral("nev"))->SetAsString(names[i]);
            DS->Post();
        }
    }
    // Outside the block, so the bound controls are live again when the cursor goes to the first
    // row and show that row.
    DS->First();
}

// The same two codes as in KulfoldiOrszagTipus, as texts that can be joined into a list; the two
// have to be changed together.
QStringList KulfoldiOrszagTipusKodok()
{
    return {QStringLiteral("1"), QStringLiteral("2")};
}

bool KulfoldiOrszagTipus(int Kod)
{
    return Kod == 1 || Kod == 2;
}

// Not the opposite of KulfoldiOrszagTipus: 1 (EU) is true in both.
bool BelfoldiVagyEUOrszagTipus(int Kod)
{
    return Kod == 0 || Kod == 1;
}

}  // namespace dmKonstansok
