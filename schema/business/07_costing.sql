-- Costing engine: jobs, their parts and cost rows, the costing masters
-- (cost types, machines) and their band tables.
SET client_min_messages = warning;

-- One costed calculation (job) of a quote, a job bag, a template or a kit.
-- Amounts the engine computes are double precision: the costing works in
-- floating point and a rerun compares what it computed with what is stored.
CREATE SEQUENCE munka_kod_seq;
CREATE TABLE munka (
    kod               integer PRIMARY KEY DEFAULT nextval('munka_kod_seq'),
    ajanlat           integer,
    verzio            integer,
    taska             integer,
    cim               text,
    pld               numeric(15,2),
    csomagolas        text,
    mun_me_tipus      integer,
    meretx            numeric(12,2),
    merety            numeric(12,2),
    meretz            numeric(12,2),
    mun_meretz2       numeric(12,2),
    meretkateg        varchar(20),
    -- pages by part type as text, "4+32"
    oldal             varchar(250),
    kottipus          varchar(100),
    mun_techkod       integer,
    mun_termektipus   integer,
    mun_hegeszteskod  integer,
    mun_hegesztesmemo text,
    mun_klisegep      integer,
    mun_db            double precision,
    mun_fixpld        boolean NOT NULL DEFAULT false,
    mun_vqnxofku      double precision,
    mun_vqnxveszteseg double precision,
    kelt              timestamp,
    dev               varchar(5),
    kift              varchar(40),
    kime              varchar(10),
    kitotal           numeric(15,5),
    kiarfolyam        numeric(15,4),
    kiosszes          numeric(15,2),
    termek            integer,
    termekar          double precision,
    termekkateg       integer,
    sorszamozas       boolean NOT NULL DEFAULT false,
    fedezet           double precision,
    afedezet          double precision,
    fedalv            double precision,
    kategfed          double precision,
    surgosfed         double precision,
    jutalek           double precision,
    jut1              double precision,
    jut2              double precision,
    jut3              double precision,
    jut4              double precision,
    jut5              double precision,
    juttipus          integer NOT NULL DEFAULT 0,
    kekar             double precision,
    egyeb             double precision,
    elokeszit         double precision,
    nyomas            double precision,
    koteszet          double precision,
    alvall            double precision,
    anyag             double precision,
    kulonktg          double precision,
    fixmuv            double precision,
    fixanyag          double precision,
    fixalv            double precision,
    fixkot            double precision,
    mutacioktg        double precision,
    nyomasmod         double precision,
    osszm2            double precision,
    vastagsag         double precision,
    -- installation 325: cost-set multipliers and split sums
    digit             double precision,
    plotter           double precision,
    ofszet            double precision,
    zupmuv            double precision,
    formmuv           double precision,
    zupanyag          double precision,
    fomanyag          double precision,
    zupmuvft          double precision,
    formmuvft         double precision,
    zupanyagft        double precision,
    fomanyagft        double precision,
    sco_muv           numeric(15,2),
    sco_anyag         numeric(15,2),
    sco_alv           numeric(15,2),
    arfolyam          numeric(15,4),
    suly              double precision,
    mun_suly2         double precision,
    papirkateg        integer,
    allapot           integer,
    userkod           integer,
    ok                boolean NOT NULL DEFAULT false,
    -- approver's user code
    jovahagyta        integer,
    lezart            boolean NOT NULL DEFAULT false,
    memo              text,
    memo2             text,
    -- text to announce and description (the short costing sheet)
    memo1             text,
    -- unit of the offered price (the job bag's invoice prices)
    egyseg            varchar(20),
    memo3             text,
    -- quote versions: lead time, picture link, special price
    atfutas           text,
    keplink           text,
    zold              boolean NOT NULL DEFAULT false,
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT current_timestamp,
    x_mod_user        integer,
    x_mod_date        timestamp,
    x_aktiv           boolean NOT NULL DEFAULT true,
    -- The case-binding sizes of a job.
    kantni            double precision NOT NULL DEFAULT 0,
    nyitas            double precision NOT NULL DEFAULT 0,
    gerinc            double precision NOT NULL DEFAULT 0,
    -- binding measures (mm) of a bound product and the die of a cut one
    frezeles          double precision NOT NULL DEFAULT 0,
    kivagokes         double precision NOT NULL DEFAULT 0,
    nyersx            double precision NOT NULL DEFAULT 0,
    nyersy            double precision NOT NULL DEFAULT 0,
    fejben            double precision NOT NULL DEFAULT 0,
    fejbenv           double precision NOT NULL DEFAULT 0,
    labban            double precision NOT NULL DEFAULT 0,
    homlokban         double precision NOT NULL DEFAULT 0,
    kotesben          double precision NOT NULL DEFAULT 0,
    ful               double precision NOT NULL DEFAULT 0,
    -- the offered price's breakdown and further price, the certification
    -- kind, and the announcement of an offered version (family 1)
    kimuv             double precision NOT NULL DEFAULT 0,
    kialv             double precision NOT NULL DEFAULT 0,
    egyebar           varchar(50),
    fsctipus          varchar(20),
    bemondva          boolean NOT NULL DEFAULT false,
    bemond            timestamp,
    bemondta          integer,
    -- actual costs collected from operations, stock and supplier invoices
    tenyelo           integer NOT NULL DEFAULT 0,
    tenynyom          integer NOT NULL DEFAULT 0,
    tenykot           integer NOT NULL DEFAULT 0,
    tenymuvelet       integer NOT NULL DEFAULT 0,
    tenyanyag         integer NOT NULL DEFAULT 0,
    tenyalvall        integer NOT NULL DEFAULT 0,
    -- production type, machine type and material type of the ZUP posting
    gyartas_tipus     integer,
    geptipus          varchar(30),
    anyagtipus        varchar(50)
);
ALTER SEQUENCE munka_kod_seq OWNED BY munka.kod;
CREATE INDEX ix_munka_taska ON munka (taska);
CREATE INDEX ix_munka_ajanlat ON munka (ajanlat);

-- Part types.
CREATE TABLE tagtip (
    kod               integer PRIMARY KEY,
    nev               varchar(100),
    szin              integer,
    x_mod_user        integer,
    x_mod_date        timestamp,
    x_aktiv           boolean NOT NULL DEFAULT true
);

-- Parts of a job (ordered by kod).
CREATE SEQUENCE tag_kod_seq;
CREATE TABLE tag (
    kod               integer PRIMARY KEY DEFAULT nextval('tag_kod_seq'),
    munka             integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    tipus             integer NOT NULL DEFAULT 0,
    tipusnev          varchar(100),
    megj              varchar(250),
    techkod           integer NOT NULL DEFAULT 0,
    gep               integer,
    -- printing and ink category of a board part
    gepnorma          integer,
    festekkateg       integer,
    gep2              integer,
    -- quantities and pages
    db                integer NOT NULL DEFAULT 1,
    fixpld            boolean NOT NULL DEFAULT false,
    oldal             integer NOT NULL DEFAULT 0,
    maxoldal          integer NOT NULL DEFAULT 0,
    dupla             boolean NOT NULL DEFAULT false,
    tripla            boolean NOT NULL DEFAULT false,
    pms               boolean NOT NULL DEFAULT false,
    sf                boolean NOT NULL DEFAULT false,
    sw                boolean NOT NULL DEFAULT false,
    mutacio           integer NOT NULL DEFAULT 0,
    mutacio2          integer NOT NULL DEFAULT 0,
    mutacio3          integer NOT NULL DEFAULT 0,
    kiloves           integer NOT NULL DEFAULT 0,
    noraallas         boolean NOT NULL DEFAULT false,
    nyomfelar         double precision NOT NULL DEFAULT 0,
    kotiv             double precision NOT NULL DEFAULT 0,
    tag_kepszam       integer NOT NULL DEFAULT 0,
    tag_tablakalkmod  integer NOT NULL DEFAULT 0,
    rendelt           double precision NOT NULL DEFAULT 0,
    rendelesme        integer NOT NULL DEFAULT 1,
    -- colours
    szin1             integer NOT NULL DEFAULT 0,
    szin2             integer NOT NULL DEFAULT 0,
    szin12            integer NOT NULL DEFAULT 0,
    szin22            integer NOT NULL DEFAULT 0,
    szin13            integer NOT NULL DEFAULT 0,
    szin23            integer NOT NULL DEFAULT 0,
    szin14            integer NOT NULL DEFAULT 0,
    szin24            integer NOT NULL DEFAULT 0,
    szin15            integer NOT NULL DEFAULT 0,
    szin25            integer NOT NULL DEFAULT 0,
    szin16            integer NOT NULL DEFAULT 0,
    szin26            integer NOT NULL DEFAULT 0,
    szin3             integer NOT NULL DEFAULT 0,
    szin4             integer NOT NULL DEFAULT 0,
    szin5             integer NOT NULL DEFAULT 0,
    cszin             varchar(100),
    cszin2            varchar(100),
    tag_flxszin1      varchar(100),
    tag_flxszin2      varchar(100),
    tag_oszin1        varchar(100),
    tag_oszin2        varchar(100),
    -- sheets and spoilage
    niv               double precision NOT NULL DEFAULT 0,
    biv               double precision NOT NULL DEFAULT 0,
    khozalek          integer NOT NULL DEFAULT 0,
    nhozalek          double precision NOT NULL DEFAULT 0,
    beighoz           integer NOT NULL DEFAULT 0,
    fixzu             boolean NOT NULL DEFAULT false,
    csaktagzu         boolean NOT NULL DEFAULT false,
    plushoz           double precision NOT NULL DEFAULT 0,
    phoziv            boolean NOT NULL DEFAULT false,
    plushoz2          double precision NOT NULL DEFAULT 0,
    phoziv2           boolean NOT NULL DEFAULT false,
    lemez             double precision NOT NULL DEFAULT 0,
    lemez2            double precision NOT NULL DEFAULT 0,
    tag_lemezar2      double precision,
    tag_nyomasiv2     double precision,
    -- paper
    papirnev          varchar(250),
    papir             integer,
    tag_papir         integer,
    papirar           double precision NOT NULL DEFAULT 0,
    papirsuly         double precision NOT NULL DEFAULT 0,
    papirsuly2        double precision NOT NULL DEFAULT 0,
    papirx            double precision NOT NULL DEFAULT 0,
    papiry            double precision NOT NULL DEFAULT 0,
    papirz            double precision NOT NULL DEFAULT 0,
    papirx2           double precision NOT NULL DEFAULT 0,
    tag_papiry2       double precision NOT NULL DEFAULT 0,
    vagas             double precision NOT NULL DEFAULT 1,
    tag_vagas2        double precision NOT NULL DEFAULT 0,
    vagottx           double precision NOT NULL DEFAULT 0,
    vagotty           double precision NOT NULL DEFAULT 0,
    volumen           double precision NOT NULL DEFAULT 0,
    laminalas         boolean NOT NULL DEFAULT false,
    volumen2          double precision NOT NULL DEFAULT 0,
    tag_tomlo         integer NOT NULL DEFAULT 0,
    panyag            double precision,
    minimumanyag      double precision,
    raktaron          boolean NOT NULL DEFAULT false,
    -- sizes (mm)
    meretx            double precision NOT NULL DEFAULT 0,
    merety            double precision NOT NULL DEFAULT 0,
    meretz            double precision NOT NULL DEFAULT 0,
    felulet           varchar(100),
    me                varchar(20),
    tag_me            varchar(20),
    alakkod           integer,
    -- rolls
    palya             double precision NOT NULL DEFAULT 0,
    futo              double precision NOT NULL DEFAULT 0,
    ful               boolean NOT NULL DEFAULT false,
    -- milling across the web adds the delivery mode's mm per label
    frezeles          boolean NOT NULL DEFAULT false,
    -- a sharp cut needs no bleed in the roll width; the head or foot cut
    -- (fejbenvagva) of a roll-fed part with its mm
    elesvagas         boolean NOT NULL DEFAULT false,
    fejbenvagva       boolean NOT NULL DEFAULT false,
    fejben            double precision NOT NULL DEFAULT 0,
    tag_szonyeg       boolean NOT NULL DEFAULT false,
    henger            double precision NOT NULL DEFAULT 0,
    prody             double precision NOT NULL DEFAULT 0,
    ivpalya           integer NOT NULL DEFAULT 0,
    tekmod2           varchar(20),
    fotojel           varchar(20),
    dudakod           integer,
    tekmennytipus     integer NOT NULL DEFAULT 0,
    tekmennyiseg      double precision NOT NULL DEFAULT 0,
    tekmennypalya     double precision NOT NULL DEFAULT 0,
    tag_tekatmero     double precision,
    tag_anyatekercs   integer,
    tag_tekercskeszletre boolean NOT NULL DEFAULT false,
    -- mirror print of a roll part
    tag_tukor         boolean NOT NULL DEFAULT false,
    tag_termektipus   integer,
    tag_kiszertipus   integer,
    tag_klisesetkod   integer,
    tag_cm2           double precision,
    tag_face          integer,
    tag_anyageur      double precision,
    tag_anyageur2     double precision,
    -- flexo material data copied by the roll material picker (suffix 2: laminate)
    tag_suruseg       double precision NOT NULL DEFAULT 0,
    tag_suruseg2      double precision NOT NULL DEFAULT 0,
    tag_csk           varchar(50),
    tag_csk2          varchar(50),
    tag_facecsk       varchar(50),
    tekercs2          double precision NOT NULL DEFAULT 0,
    tekercsszel       double precision NOT NULL DEFAULT 0,
    -- the part's share of the job's costs, written by the run
    elokeszit         double precision NOT NULL DEFAULT 0,
    nyomas            double precision NOT NULL DEFAULT 0,
    koteszet          double precision NOT NULL DEFAULT 0,
    alvall            double precision NOT NULL DEFAULT 0,
    anyag             double precision NOT NULL DEFAULT 0,
    suly              double precision NOT NULL DEFAULT 0,
    -- order, chains and states
    sorszam           integer NOT NULL DEFAULT 0,
    tag_fosorszam     integer,
    tag_parent        integer NOT NULL DEFAULT -1,
    tag_masterkod     integer NOT NULL DEFAULT 0,
    tag_sorrend       integer NOT NULL DEFAULT 0,
    tag_vqnxkateg     integer,
    lallapot          integer,
    pallapot          integer,
    tag_lallapot      integer,
    tag_pallapot      integer,
    prepresskat       integer,
    montirvazlatkod   integer,
    szi               varchar(100),
    -- imposition: grain flag, spine, bleed y, knife and the view's margins
    -- (-1 = the machine's)
    szipara           boolean NOT NULL DEFAULT false,
    gerinc            double precision NOT NULL DEFAULT 0,
    kifutoy           double precision NOT NULL DEFAULT 0,
    eltero_kifutok    boolean NOT NULL DEFAULT false,
    kivagokes         double precision NOT NULL DEFAULT 0,
    nezj              double precision NOT NULL DEFAULT -1,
    nezb              double precision NOT NULL DEFAULT -1,
    nezf              double precision NOT NULL DEFAULT -1,
    nezl              double precision NOT NULL DEFAULT -1,
    tag_memo          text,
    tag_utasitas      text,
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT current_timestamp,
    x_mod_user        integer,
    x_mod_date        timestamp,
    -- Side shown of a part (two-sided installations) and the first winding
    -- mode of a roll part (tekmod2 is the second).
    nezoldal          integer NOT NULL DEFAULT -1,
    tekmod            varchar(20),
    artipus           integer NOT NULL DEFAULT 1,
    ivesar            boolean NOT NULL DEFAULT false,
    ivesar2           boolean NOT NULL DEFAULT false,
    papirar2          double precision NOT NULL DEFAULT 0,
    papireng          double precision NOT NULL DEFAULT 0,
    palyakoz          double precision NOT NULL DEFAULT 0,
    tagsuly           double precision NOT NULL DEFAULT 0,
    szv_alnyomat      integer NOT NULL DEFAULT 0,
    raallaskell       boolean NOT NULL DEFAULT false,
    formavaltaskell   boolean NOT NULL DEFAULT false,
    nobeig            boolean NOT NULL DEFAULT false,
    raallasar         double precision NOT NULL DEFAULT 0,
    formavaltasar     double precision NOT NULL DEFAULT 0,
    beigar            double precision NOT NULL DEFAULT 0,
    beforgar          double precision NOT NULL DEFAULT 0,
    montirar          double precision NOT NULL DEFAULT 0,
    masolar           double precision NOT NULL DEFAULT 0,
    lemezar           double precision NOT NULL DEFAULT 0,
    festekar          double precision NOT NULL DEFAULT 0,
    lakklemez         double precision NOT NULL DEFAULT 0,
    montir            boolean NOT NULL DEFAULT false,
    masol             boolean NOT NULL DEFAULT false,
    ctp               boolean NOT NULL DEFAULT false,
    flmontir          double precision NOT NULL DEFAULT 0,
    lcs               boolean NOT NULL DEFAULT false,
    lemezcsere        double precision NOT NULL DEFAULT 0,
    nyomasiv          double precision NOT NULL DEFAULT 0,
    ford              double precision NOT NULL DEFAULT 0,
    nyomasar          double precision NOT NULL DEFAULT 0,
    lakknyomas        double precision NOT NULL DEFAULT 0,
    stancnyomasar     double precision NOT NULL DEFAULT 0,
    gepilakk1         boolean NOT NULL DEFAULT false,
    lakkszor          double precision NOT NULL DEFAULT 0,
    lakkkulon         boolean NOT NULL DEFAULT false,
    lakkar            double precision NOT NULL DEFAULT 0,
    stanc             boolean NOT NULL DEFAULT false,
    stanckulon        boolean NOT NULL DEFAULT false,
    stancbeigar       double precision NOT NULL DEFAULT 0,
    nyomasmod         double precision NOT NULL DEFAULT 0,
    hozmod            double precision NOT NULL DEFAULT 0,
    tnyomasmod        double precision NOT NULL DEFAULT 0,
    thozmod           double precision NOT NULL DEFAULT 0,
    beigido           double precision NOT NULL DEFAULT 0,
    nyomasido         double precision NOT NULL DEFAULT 0,
    lanyag            double precision NOT NULL DEFAULT 0,
    fanyag            double precision NOT NULL DEFAULT 0,
    festekkg          double precision NOT NULL DEFAULT 0,
    -- leporello
    mosasft           double precision NOT NULL DEFAULT 0,
    mosaskell         boolean NOT NULL DEFAULT false,
    mosasdb           double precision NOT NULL DEFAULT 0,
    hajtascoll        double precision NOT NULL DEFAULT 0,
    levezetes         integer NOT NULL DEFAULT 0,
    lep1              boolean NOT NULL DEFAULT false,
    lep2              boolean NOT NULL DEFAULT false,
    lep3              boolean NOT NULL DEFAULT false,
    lep4              boolean NOT NULL DEFAULT false,
    lep5              boolean NOT NULL DEFAULT false,
    lep3db            double precision NOT NULL DEFAULT 0,
    lep5db            double precision NOT NULL DEFAULT 0,
    tovabbnyomas      integer NOT NULL DEFAULT 0,
    savospapir        boolean NOT NULL DEFAULT false,
    ivre              boolean NOT NULL DEFAULT false,
    papirminimum      double precision NOT NULL DEFAULT 0,
    papirm            double precision NOT NULL DEFAULT 0,
    bruttom2          double precision NOT NULL DEFAULT 0,
    bed               double precision NOT NULL DEFAULT 0,
    selejt            double precision NOT NULL DEFAULT 0,
    festekmod         double precision NOT NULL DEFAULT 0,
    -- film casting: PE film kg of run-up, set-up and changeover, grammage,
    -- kg of the part and price per kg
    pefelfutes        double precision NOT NULL DEFAULT 0,
    pebeallas         double precision NOT NULL DEFAULT 0,
    peatallas         double precision NOT NULL DEFAULT 0,
    pesuly            double precision NOT NULL DEFAULT 0,
    pekg              double precision NOT NULL DEFAULT 0,
    pear              double precision NOT NULL DEFAULT 0,
    penev             varchar(100),
    -- Web offset: widths of webs 2 to 4 (fixpapirx keeps them as entered), the
    -- press-side modifiers, the price per turn, the packing percent and the
    -- plate-change costs of the 431 and 5060 installations.
    papirx3           double precision NOT NULL DEFAULT 0,
    papirx4           double precision NOT NULL DEFAULT 0,
    fixpapirx         boolean NOT NULL DEFAULT false,
    pnyomasmod        double precision NOT NULL DEFAULT 1,
    pfestekmod        double precision NOT NULL DEFAULT 1,
    tfestekmod        double precision NOT NULL DEFAULT 1,
    phozmod           double precision NOT NULL DEFAULT 1,
    fordulatar        double precision NOT NULL DEFAULT 0,
    csomagolas        double precision NOT NULL DEFAULT 0,
    fixnyomas         double precision NOT NULL DEFAULT 0,
    lcselo            double precision NOT NULL DEFAULT 0,
    lcslemez          double precision NOT NULL DEFAULT 0,
    lcsnyom           double precision NOT NULL DEFAULT 0,
    lcsfestek         double precision NOT NULL DEFAULT 0,
    lcspapir          double precision NOT NULL DEFAULT 0,
    -- Cost datasets and cost lists of a job: part, mounting and hard-cover
    -- columns the lists read.
    tekercsdb         double precision NOT NULL DEFAULT 0,
    befuzes           double precision NOT NULL DEFAULT 0,
    lemezar2          double precision NOT NULL DEFAULT 0,
    atford            double precision NOT NULL DEFAULT 0,
    mutar             double precision NOT NULL DEFAULT 0,
    boritek           boolean NOT NULL DEFAULT false,
    nyomasar2         double precision NOT NULL DEFAULT 0,
    -- The kinds of the perforation steps of a continuous form part ("1:1", "1:2", "1:3", "micro").
    lep1tipus         varchar(10),
    lep2tipus         varchar(10),
    lep3tipus         varchar(10),
    lep4tipus         varchar(10),
    lep6              boolean NOT NULL DEFAULT false,
    lep6tipus         varchar(10),
    -- roll parts: ink modifier, net running metres, cores, digital colours,
    -- metres per material roll and the price of a roll change
    nmeter            double precision NOT NULL DEFAULT 0,
    duda              double precision NOT NULL DEFAULT 0,
    dudaszel          double precision NOT NULL DEFAULT 0,
    dszin1            integer NOT NULL DEFAULT 0,
    dszin2            integer NOT NULL DEFAULT 0,
    tekercs           double precision NOT NULL DEFAULT 0,
    tekercsvaltasar   double precision NOT NULL DEFAULT 0,
    nyomasora         boolean NOT NULL DEFAULT false,
    -- Flexo, offset roll and sheeting part costing: the part's press-speed
    -- unit, partner modifiers and their totals, roll metres, roll-change hours,
    -- threading waste and paper rolls of a sheeted part; the press's speed
    -- unit and hybrid flag. Columns the roll helpers share are added only when
    -- absent.
    bmeter            double precision NOT NULL DEFAULT 0,
    -- the paper refuses an own form
    nonsf             boolean NOT NULL DEFAULT false,
    -- the material's stock article, its letter name, second material and type
    cikkkod           integer,
    cikkszam          varchar(50),
    -- the roll's sheet size in inches (24 or 25) at the customer edition
    vqnx_coll         integer NOT NULL DEFAULT 0,
    papirkod          varchar(50),
    papirlevelen      varchar(250),
    papirnev2         varchar(250),
    anyagtipus        varchar(100),
    -- the article number of the second material
    tag_ateresztocikkszam varchar(50),
    -- the customer costing edition: the second material's share (a count of
    -- sheets when vqnx_ateresztoivben, else a percentage of the gross
    -- sheets), the part's loss percentage and the printing form's article
    tag_atereszto     double precision NOT NULL DEFAULT 0,
    vqnx_ateresztoivben boolean NOT NULL DEFAULT false,
    vqnx_tagveszteseg double precision NOT NULL DEFAULT 0,
    tag_vqformacikkszam varchar(50),
    -- the material is a roll: quantities in kilograms
    vqnx_tekercs      boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE tag_kod_seq OWNED BY tag.kod;
CREATE INDEX ix_tag_munka ON tag (munka);

-- Costing: the tools (szerszam, a stanca code) a part uses.
CREATE SEQUENCE tagstanc_kod_seq;
CREATE TABLE tagstanc (
    kod       integer PRIMARY KEY DEFAULT nextval('tagstanc_kod_seq'),
    tag       integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    szerszam  integer,
    memo      text
);
ALTER SEQUENCE tagstanc_kod_seq OWNED BY tagstanc.kod;
CREATE INDEX ix_tagstanc_tag ON tagstanc (tag);

-- Cost rows of a part (kod = part key) and of a job (kod = job key); both
-- tables have the same columns.
CREATE SEQUENCE tagktg_id_seq;
CREATE TABLE tagktg (
    id                integer PRIMARY KEY DEFAULT nextval('tagktg_id_seq'),
    kod               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    ktg               integer NOT NULL DEFAULT 0,
    nev               varchar(250),
    leiras            text,
    me                varchar(20),
    tipus             integer NOT NULL DEFAULT 0,
    muvelet           integer NOT NULL DEFAULT 1,
    db                double precision NOT NULL DEFAULT 1,
    perdb             double precision NOT NULL DEFAULT 1,
    fix               boolean NOT NULL DEFAULT false,
    mennyiseg         double precision NOT NULL DEFAULT 0,
    kerekites         boolean NOT NULL DEFAULT false,
    ar                double precision NOT NULL DEFAULT 0,
    total             double precision NOT NULL DEFAULT 0,
    kulonar           boolean NOT NULL DEFAULT false,
    fixpld            boolean NOT NULL DEFAULT false,
    masterkod         integer NOT NULL DEFAULT 0,
    dev               varchar(5),
    taskan            boolean NOT NULL DEFAULT false,
    taskara           varchar(50),
    savos             boolean NOT NULL DEFAULT false,
    levelre           boolean NOT NULL DEFAULT false,
    plusar            double precision NOT NULL DEFAULT 0,
    beig              double precision NOT NULL DEFAULT 0,
    kiemelt           boolean NOT NULL DEFAULT false,
    zup               boolean NOT NULL DEFAULT false,
    tktg_fixsavos     boolean NOT NULL DEFAULT false,
    tktg_fixkulonar   boolean NOT NULL DEFAULT false,
    tktg_arfolyam     double precision NOT NULL DEFAULT 1,
    tktg_dev          varchar(5),
    tktg_suly         double precision NOT NULL DEFAULT 0,
    tktg_muvelet      double precision NOT NULL DEFAULT 0,
    tktg_anyag        double precision NOT NULL DEFAULT 0,
    tktg_alvall       double precision NOT NULL DEFAULT 0,
    tktg_beigido      double precision NOT NULL DEFAULT 0,
    tktg_beigzu       double precision NOT NULL DEFAULT 0,
    tktg_futaszu      double precision NOT NULL DEFAULT 0,
    mktg_beigzu       double precision NOT NULL DEFAULT 0,
    mktg_futaszu      double precision NOT NULL DEFAULT 0,
    tktg_felkeszlesz  boolean NOT NULL DEFAULT false,
    tktg_vqnxfixcikkszam varchar(50),
    x_mod_user        integer,
    x_mod_date        timestamp,
    -- outside-system article data of the customer costing edition
    vqnx_fixcikknev   varchar(250),
    vqnx_cikkszam     varchar(50),
    vqnx_kzwmennyiseg double precision NOT NULL DEFAULT 0,
    vqnx_kzwrefmennyiseg double precision NOT NULL DEFAULT 0
);
ALTER SEQUENCE tagktg_id_seq OWNED BY tagktg.id;
CREATE INDEX ix_tagktg_kod ON tagktg (kod);

CREATE SEQUENCE munkaktg_id_seq;
CREATE TABLE munkaktg (LIKE tagktg INCLUDING DEFAULTS);
ALTER TABLE munkaktg ALTER COLUMN id SET DEFAULT nextval('munkaktg_id_seq');
ALTER TABLE munkaktg ADD PRIMARY KEY (id);
ALTER TABLE munkaktg ADD FOREIGN KEY (kod) REFERENCES munka (kod) ON DELETE CASCADE;
ALTER SEQUENCE munkaktg_id_seq OWNED BY munkaktg.id;
CREATE INDEX ix_munkaktg_kod ON munkaktg (kod);

-- Cost types.
CREATE TABLE ktg (
    kod               integer PRIMARY KEY,
    nev               varchar(250),
    me                varchar(20),
    -- price kind: 2 banded by quantity, 3 by paper size
    tipus             integer NOT NULL DEFAULT 0,
    ktg_tipus         integer NOT NULL DEFAULT 0,
    muvelet           integer NOT NULL DEFAULT 1,
    csoport           integer,
    -- remark shown as the item's hint in the cost lists
    megjegyzes        varchar(250),
    ar                double precision NOT NULL DEFAULT 0,
    perdb             double precision NOT NULL DEFAULT 1,
    kerekites         boolean NOT NULL DEFAULT false,
    minimumar         double precision NOT NULL DEFAULT 0,
    minimumiv         double precision NOT NULL DEFAULT 0,
    ktabla            boolean NOT NULL DEFAULT false,
    -- "Sávos", "Sávon belül arányos", "Sávonként halmozott"
    savtipus          varchar(40),
    ear1              double precision NOT NULL DEFAULT 0,
    ear2              double precision NOT NULL DEFAULT 0,
    ear3              double precision NOT NULL DEFAULT 0,
    ear4              double precision NOT NULL DEFAULT 0,
    beigido           double precision NOT NULL DEFAULT 0,
    gyartasido        double precision NOT NULL DEFAULT 0,
    kotelezo          boolean NOT NULL DEFAULT false,
    teny              boolean NOT NULL DEFAULT false,
    ktg_atteker       boolean NOT NULL DEFAULT false,
    ktg_cikkkod       integer NOT NULL DEFAULT 0,
    ktg_dev           varchar(5),
    ktg_suly          double precision NOT NULL DEFAULT 0,
    ktg_fixkulonar    boolean NOT NULL DEFAULT false,
    ktg_fixmuvnev     varchar(100),
    ktg_fixanyagnev   varchar(100),
    ktg_fixalvnev     varchar(100),
    ktg_vqktghely     integer,
    ktg_x_aktiv       boolean NOT NULL DEFAULT true,
    x_mod_user        integer,
    x_mod_date        timestamp,
    -- What a cost type brings into new jobs and parts: its price kind, unit
    -- price and make-ready amount, whether it is added automatically to jobs
    -- (termek) or parts (tag), its job-bag wording and the warning shown when
    -- it is added.
    artipus           integer NOT NULL DEFAULT 0,
    ear               double precision NOT NULL DEFAULT 0,
    beigazitas        double precision NOT NULL DEFAULT 0,
    termek            boolean NOT NULL DEFAULT false,
    tag               boolean NOT NULL DEFAULT false,
    auto              boolean NOT NULL DEFAULT false,
    kulonar           boolean NOT NULL DEFAULT false,
    kiemelt           boolean NOT NULL DEFAULT false,
    taskan            boolean NOT NULL DEFAULT false,
    taskara           varchar(50),
    figyelmeztetes    varchar(250),
    zup               boolean NOT NULL DEFAULT false,
    levelre           boolean NOT NULL DEFAULT false,
    levelen           varchar(100),   -- the cost type's wording on offer letters
    plusar            double precision NOT NULL DEFAULT 0,
    beig              double precision NOT NULL DEFAULT 0,
    taskane           boolean NOT NULL DEFAULT false
);

-- Price bands of cost types.
CREATE TABLE ktgarsav (
    id                serial PRIMARY KEY,
    kod               integer NOT NULL REFERENCES ktg (kod) ON DELETE CASCADE,
    dbtol             double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0,
    ktgar_kateg       integer NOT NULL DEFAULT 0,
    ktgar_muvelet     double precision NOT NULL DEFAULT 0,
    ktgar_anyag       double precision NOT NULL DEFAULT 0,
    ktgar_alvall      double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_ktgarsav_kod ON ktgarsav (kod, dbtol);

-- Spoilage bands of cost types.
CREATE TABLE hozzalek (
    id                serial PRIMARY KEY,
    kod               integer NOT NULL REFERENCES ktg (kod) ON DELETE CASCADE,
    dbig              double precision NOT NULL DEFAULT 0,
    percent           double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_hozzalek_kod ON hozzalek (kod, dbig);

-- Machines.
CREATE TABLE gep (
    kod               integer PRIMARY KEY,
    levelre           varchar(100),   -- the machine's wording on offer letters
    nev               varchar(100),
    gep_nev           varchar(100),
    techkod           integer,
    aktiv             boolean NOT NULL DEFAULT true,
    werk              integer NOT NULL DEFAULT 0,
    maxx              double precision NOT NULL DEFAULT 0,
    maxy              double precision NOT NULL DEFAULT 0,
    minx              double precision NOT NULL DEFAULT 0,
    miny              double precision NOT NULL DEFAULT 0,
    sw                boolean NOT NULL DEFAULT false,
    alvall            boolean NOT NULL DEFAULT false,
    gep_alv           boolean NOT NULL DEFAULT false,
    oradij            double precision NOT NULL DEFAULT 0,
    sebesseg          double precision NOT NULL DEFAULT 0,
    beigido           double precision NOT NULL DEFAULT 0,
    beigiv            double precision NOT NULL DEFAULT 0,
    nyomasido         double precision NOT NULL DEFAULT 0,
    lemezar           double precision NOT NULL DEFAULT 0,
    festekar          double precision NOT NULL DEFAULT 0,
    mosasft           double precision NOT NULL DEFAULT 0,
    gep_atereszto     double precision NOT NULL DEFAULT 0,
    gep_fogasido      double precision NOT NULL DEFAULT 0,
    gep_tekercsido    double precision NOT NULL DEFAULT 0,
    gep_folyamat      boolean NOT NULL DEFAULT false,
    gep_sebessegtipus integer NOT NULL DEFAULT 0,
    gep_vqktghely     integer,
    gep_vqnxformacikkszam1 varchar(50),
    vqnx_csoport      integer,
    vqnx_gepszin      integer,
    x_mod_user        integer,
    x_mod_date        timestamp,
    arkepzes          varchar(50),
    raallasar         double precision NOT NULL DEFAULT 0,
    formavaltasar     double precision NOT NULL DEFAULT 0,
    beigar            double precision NOT NULL DEFAULT 0,
    beforgar          double precision NOT NULL DEFAULT 0,
    montirar          double precision NOT NULL DEFAULT 0,
    lemezar2          double precision NOT NULL DEFAULT 0,
    lanyagar          double precision NOT NULL DEFAULT 0,
    savoslemez        boolean NOT NULL DEFAULT false,
    lakklemez         double precision NOT NULL DEFAULT 0,
    periv             double precision NOT NULL DEFAULT 0,
    lemezcsere        double precision NOT NULL DEFAULT 0,
    raallaszu         double precision NOT NULL DEFAULT 0,
    formavaltaszu     double precision NOT NULL DEFAULT 0,
    beighoz           double precision NOT NULL DEFAULT 0,
    hatoldalzu        double precision NOT NULL DEFAULT 0,
    hozzalekszazalek  boolean NOT NULL DEFAULT false,
    csomagolas        double precision NOT NULL DEFAULT 0,
    stancbeighoz      double precision NOT NULL DEFAULT 0,
    stancbeigar       double precision NOT NULL DEFAULT 0,
    minimumar         double precision NOT NULL DEFAULT 0,
    nyomasar          double precision NOT NULL DEFAULT 0,
    egybeivszam       boolean NOT NULL DEFAULT false,
    progformaido      double precision NOT NULL DEFAULT 0,
    zup               boolean NOT NULL DEFAULT false,
    mosasiv           double precision NOT NULL DEFAULT 0,
    mosaszu           double precision NOT NULL DEFAULT 0,
    palyabeigido      double precision NOT NULL DEFAULT 0,
    palyabeigzu       double precision NOT NULL DEFAULT 0,
    mutido            double precision NOT NULL DEFAULT 0,
    muthoz            double precision NOT NULL DEFAULT 0,
    hmzu              double precision NOT NULL DEFAULT 0,
    hmar              double precision NOT NULL DEFAULT 0,
    kiszereleszu      double precision NOT NULL DEFAULT 0,
    kiszereles        double precision NOT NULL DEFAULT 0,
    elo_beigzu        double precision NOT NULL DEFAULT 0,
    elo_sebesseg      double precision NOT NULL DEFAULT 0,
    elo_beig          double precision NOT NULL DEFAULT 0,
    elo_oradij        double precision NOT NULL DEFAULT 0,
    rag_beigzu        double precision NOT NULL DEFAULT 0,
    rag_sebesseg      double precision NOT NULL DEFAULT 0,
    rag_beig          double precision NOT NULL DEFAULT 0,
    rag_oradij        double precision NOT NULL DEFAULT 0,
    turbo             boolean NOT NULL DEFAULT false,
    mjobb             double precision NOT NULL DEFAULT 0,
    mbal              double precision NOT NULL DEFAULT 0,
    mfent             double precision NOT NULL DEFAULT 0,
    mlent             double precision NOT NULL DEFAULT 0,
    palyakoz          double precision NOT NULL DEFAULT 0,  -- lane gap of label parts (mm)
    szinenkent        boolean NOT NULL DEFAULT false,
    ivre              boolean NOT NULL DEFAULT false,
    szitasavos        boolean NOT NULL DEFAULT false,
    minimumiv         double precision NOT NULL DEFAULT 0,
    tekercsvaltasar   double precision NOT NULL DEFAULT 0,
    tekercsvaltaszu   double precision NOT NULL DEFAULT 0,
    -- wide roll machines: the roll end (m) short enough to charge whole
    tekercsveg        double precision NOT NULL DEFAULT 0,
    -- Press: spoilage sheets per changed plate.
    cserehoz          double precision NOT NULL DEFAULT 0,
    -- roll machines: minimum price of a finishing run, and whether the press is
    -- priced per running metre (false: per m2)
    minimumarft       double precision NOT NULL DEFAULT 0,
    nyomasora         boolean NOT NULL DEFAULT false,
    kgep_hibrid       boolean NOT NULL DEFAULT false,
    -- machine master: the default machine of its technology, the article
    -- number and name parts, the default store
    alap              boolean NOT NULL DEFAULT false,
    cikkszamresz      varchar(20),
    rovidnev          varchar(50),
    kzwsz_kod         varchar(20)
);

-- Machine price bands by sheets.
CREATE TABLE gepar (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    ivtol             double precision NOT NULL DEFAULT 0,
    ar1               double precision NOT NULL DEFAULT 0,
    ar2               double precision NOT NULL DEFAULT 0,
    ar3               double precision NOT NULL DEFAULT 0,
    ar4               double precision NOT NULL DEFAULT 0,
    ar5               double precision NOT NULL DEFAULT 0,
    ar6               double precision NOT NULL DEFAULT 0,
    ar7               double precision NOT NULL DEFAULT 0,
    ar8               double precision NOT NULL DEFAULT 0,
    ar9               double precision NOT NULL DEFAULT 0,
    ar10              double precision NOT NULL DEFAULT 0,
    -- Varnish and die-cut prices of the machine price bands.
    ar                double precision NOT NULL DEFAULT 0,
    stancar           double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_gepar_gep ON gepar (gep, ivtol);

-- Machine spoilage bands by run length.
CREATE TABLE hozgep (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    dbig              double precision NOT NULL DEFAULT 0,
    szin1             double precision NOT NULL DEFAULT 0,
    szin2             double precision NOT NULL DEFAULT 0,
    szin3             double precision NOT NULL DEFAULT 0,
    szin4             double precision NOT NULL DEFAULT 0,
    szin5             double precision NOT NULL DEFAULT 0,
    szin6             double precision NOT NULL DEFAULT 0,
    szin7             double precision NOT NULL DEFAULT 0,
    szin8             double precision NOT NULL DEFAULT 0,
    szin9             double precision NOT NULL DEFAULT 0,
    szin10            double precision NOT NULL DEFAULT 0,
    lakk              double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_hozgep_gep ON hozgep (gep, dbig);

-- Plate, ink and web price bands of machines.
CREATE TABLE geplemez (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    dbtol             double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);
CREATE TABLE gepfestek (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    szin              double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);
CREATE TABLE geppalya (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    palya             double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);
-- Screen-printing machine price bands.
CREATE TABLE szgepar (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    ivtol             double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);
-- Mounting spoilage and price bands.
CREATE TABLE kasirhoz (
    id                serial PRIMARY KEY,
    kod               integer NOT NULL,
    ivtol             double precision NOT NULL DEFAULT 0,
    hozzalek          double precision NOT NULL DEFAULT 0
);
CREATE TABLE kasiral (
    id                serial PRIMARY KEY,
    kod               integer NOT NULL,
    dbtol             double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);

-- Paper surcharge bands by sheets and by area.
CREATE TABLE papirsav (
    kod               serial PRIMARY KEY,
    ivtol             double precision NOT NULL DEFAULT 0,
    m2tol             double precision NOT NULL DEFAULT 0,
    szazalek          double precision NOT NULL DEFAULT 0
);

-- Products with their pricing mode and price bands by copies.
CREATE TABLE termekek (
    kod               integer PRIMARY KEY,
    nev               varchar(250),
    arkepzes          varchar(40)
);
CREATE TABLE termekar (
    id                serial PRIMARY KEY,
    kod               integer NOT NULL,
    pld               double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);
-- List prices of a job (kod = job key), copied from the list items
-- (listaar) with their name and unit price.
CREATE TABLE munkalistaar (
    id                serial PRIMARY KEY,
    kod               integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    nev               varchar(250),
    ar                double precision NOT NULL DEFAULT 0
);

-- Materials of a job.
CREATE TABLE munkaanyag (
    munkaany_kod      serial PRIMARY KEY,
    munkaany_munkakod integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    munkaany_nev      varchar(250),
    munkaany_szi      varchar(100),
    munkaany_artipus  integer NOT NULL DEFAULT 0,
    munkaany_x        double precision NOT NULL DEFAULT 0,
    munkaany_y        double precision NOT NULL DEFAULT 0,
    munkaany_suly     double precision NOT NULL DEFAULT 0,
    munkaany_iv       double precision NOT NULL DEFAULT 0,
    munkaany_ar       double precision NOT NULL DEFAULT 0,
    munkaany_arfolyam double precision NOT NULL DEFAULT 1,
    munkaany_dev      varchar(5)
);

-- Sub-jobs of a component job.
CREATE TABLE munkakomp (
    mkomp_kod         serial PRIMARY KEY,
    mkomp_munkakod    integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    mkomp_almunkakod  integer NOT NULL REFERENCES munka (kod),
    mkomp_x_aktiv     boolean NOT NULL DEFAULT true
);

-- Shapes and their area ratio.
CREATE TABLE alak (
    kod               integer PRIMARY KEY,
    nev               varchar(100),
    kep32             bytea,
    arany             double precision NOT NULL DEFAULT 100,
    x                 double precision NOT NULL DEFAULT 0,
    y                 double precision NOT NULL DEFAULT 0,
    csoport           integer,
    x_mod_user        integer,
    x_mod_date        timestamp,
    x_aktiv           boolean NOT NULL DEFAULT true
);

-- Roll cores.
CREATE TABLE dudak (
    kod               serial PRIMARY KEY,
    nev               varchar(100),
    belso             integer NOT NULL DEFAULT 0,
    kulso             integer NOT NULL DEFAULT 0,
    x_aktiv           boolean NOT NULL DEFAULT true,
    -- cores: price per metre and grams per metre
    ar                double precision NOT NULL DEFAULT 0,
    suly              double precision NOT NULL DEFAULT 0
);

-- Fixed extra costs of a partner, copied into new jobs.
CREATE TABLE parktg (
    kod               serial PRIMARY KEY,
    partner           integer NOT NULL,
    nev               varchar(250),
    ft                double precision NOT NULL DEFAULT 0,
    taskane           boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_parktg_partner ON parktg (partner);

-- Roll product types and welding types, with their pictures.
CREATE TABLE termektipus (
    tertip_kod          integer PRIMARY KEY,
    tertip_nev          varchar(100),
    tertip_ikon         bytea,
    tertip_param1kell   boolean NOT NULL DEFAULT false,
    tertip_param1nev    varchar(50),
    tertip_param1jel    varchar(5),
    tertip_param2kell   boolean NOT NULL DEFAULT false,
    tertip_param2nev    varchar(50),
    tertip_param2jel    varchar(5),
    tertip_x_keplet     varchar(250),
    tertip_y_keplet     varchar(250),
    tertip_nyomasirany  integer NOT NULL DEFAULT 0,
    tertip_konfgep      integer,
    tertip_extralista   text
);

CREATE TABLE hegesztes (
    heg_kod   integer PRIMARY KEY,
    heg_nev   varchar(100),
    heg_ikon  bytea
);

-- Built-in items of parts (488 family): tagba_tag is the part they are
-- built into, tagba_tagkod the part built in (when an item is a part).
CREATE TABLE tagbeepulo (
    tagba_kod       serial PRIMARY KEY,
    tagba_tag       integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    tagba_tipus     integer NOT NULL DEFAULT 0,
    tagba_tagkod    integer REFERENCES tag (kod) ON DELETE CASCADE,
    tagba_cikkszam  varchar(50),
    tagba_db        double precision NOT NULL DEFAULT 0,
    tagba_perdb     double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_tagbeepulo_tag ON tagbeepulo (tagba_tag);

-- Conditions on template parts of the automatic costing: feltetel 1 the
-- quantity, 2 the wanted paper grammage, 3 the quality rating.
CREATE TABLE autokalk_feltetel (
    id        serial PRIMARY KEY,
    tagkod    integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    feltetel  integer NOT NULL DEFAULT 0,
    relacio   varchar(2),
    ertek     varchar(50)
);
CREATE INDEX ix_autokalk_feltetel_tagkod ON autokalk_feltetel (tagkod);
-- ==========================================================================
-- Sheet-fed, leporello, die-cut box, hard-cover table, box and pallet
-- costing: their own tables (their part, machine and job columns are in
-- the tables above).
-- ==========================================================================

-- Screen-print and cliché rows of a part (also its colour rows).
CREATE TABLE szitatag (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    nev               varchar(100),
    megjegyzes        varchar(250),
    partszin_kod      integer,
    gep               integer,
    szin1             integer NOT NULL DEFAULT 0,
    szin2             integer NOT NULL DEFAULT 0,
    sf                boolean NOT NULL DEFAULT false,
    x                 double precision NOT NULL DEFAULT 0,
    y                 double precision NOT NULL DEFAULT 0,
    lemez             double precision NOT NULL DEFAULT 0,
    masolar           double precision NOT NULL DEFAULT 0,
    szitaar           double precision NOT NULL DEFAULT 0,
    nyomasar          double precision NOT NULL DEFAULT 0,
    beigar            double precision NOT NULL DEFAULT 0,
    ford              double precision NOT NULL DEFAULT 0,
    minimum           double precision NOT NULL DEFAULT 0,
    telitett          double precision NOT NULL DEFAULT 0,
    terulet           double precision NOT NULL DEFAULT 0,
    festekkg          double precision NOT NULL DEFAULT 0,
    festekar          double precision NOT NULL DEFAULT 0,
    -- production state of the row; a copied part starts again at 0
    allapot           integer NOT NULL DEFAULT 0,
    prod              double precision NOT NULL DEFAULT 1,
    szitax            double precision NOT NULL DEFAULT 0,
    szitay            double precision NOT NULL DEFAULT 0,
    -- ink use per sheet (g), the customer system's figure
    vqnx_gperiv       double precision NOT NULL DEFAULT 0,
    -- flexo inks: order number, anilox roller name and glue kind
    sor               integer NOT NULL DEFAULT 0,
    hengernev         varchar(100),
    sztag_ragtipus    varchar(10)
);
CREATE INDEX ix_szitatag_tag ON szitatag (tag);

-- The booklet pass of a part.
CREATE TABLE bltag (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    gep               integer,
    oldal             integer NOT NULL DEFAULT 0,
    palya             double precision NOT NULL DEFAULT 0,
    prod              double precision NOT NULL DEFAULT 0,
    henger            double precision NOT NULL DEFAULT 0,
    nyomas            boolean NOT NULL DEFAULT false,
    stanc1            boolean NOT NULL DEFAULT false,
    stanc2            boolean NOT NULL DEFAULT false,
    hm                boolean NOT NULL DEFAULT false,
    kiszereles        boolean NOT NULL DEFAULT false,
    laminalas         boolean NOT NULL DEFAULT false,
    nhossz            double precision NOT NULL DEFAULT 0,
    bhossz            double precision NOT NULL DEFAULT 0,
    fordulat          double precision NOT NULL DEFAULT 0,
    fordar            double precision NOT NULL DEFAULT 0,
    beigar            double precision NOT NULL DEFAULT 0,
    kiszerelesar      double precision NOT NULL DEFAULT 0,
    klise             double precision NOT NULL DEFAULT 0,
    klisear           double precision NOT NULL DEFAULT 0,
    papir1x           double precision NOT NULL DEFAULT 0,
    papir1nev         varchar(250),
    papir1ar          double precision NOT NULL DEFAULT 0,
    papir1suly        double precision NOT NULL DEFAULT 0,
    face1             double precision NOT NULL DEFAULT 0,
    papir2x           double precision NOT NULL DEFAULT 0,
    papir2nev         varchar(250),
    papir2ar          double precision NOT NULL DEFAULT 0,
    papir2suly        double precision NOT NULL DEFAULT 0,
    face2             double precision NOT NULL DEFAULT 0,
    tekmod            varchar(10),
    tekercseles       varchar(100),
    cszin             varchar(100),
    memo              text
);
CREATE INDEX ix_bltag_tag ON bltag (tag);

-- Paper webs of a leporello part.
CREATE TABLE tagpapir (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    szin1             integer NOT NULL DEFAULT 0,
    szin2             integer NOT NULL DEFAULT 0,
    papirnev          varchar(250),
    papirsuly         double precision NOT NULL DEFAULT 0,
    papirx            double precision NOT NULL DEFAULT 0,
    papirar           double precision NOT NULL DEFAULT 0,
    papiry            double precision NOT NULL DEFAULT 0,
    nhozalek          double precision NOT NULL DEFAULT 0,
    khozalek          double precision NOT NULL DEFAULT 0,
    niv               double precision NOT NULL DEFAULT 0,
    panyag            double precision NOT NULL DEFAULT 0,
    -- Paper rows: kilograms in stock and the copies a row prints.
    raktaronkg        double precision NOT NULL DEFAULT 0,
    pld               double precision NOT NULL DEFAULT 0,
    -- variant kind, material data copied by the roll paper picker, remark
    tipus             integer NOT NULL DEFAULT 0,
    minimumanyag      double precision NOT NULL DEFAULT 0,
    cikkkod           integer,
    papirlevelen      varchar(250),
    prepresskat       integer,
    pfestekmod        double precision NOT NULL DEFAULT 1,
    phozmod           double precision NOT NULL DEFAULT 1,
    pnyomasmod        double precision NOT NULL DEFAULT 1,
    megjegyzes        varchar(250)
);
CREATE INDEX ix_tagpapir_tag ON tagpapir (tag);

-- Lead-off modes and finishing steps of leporello machines.
CREATE TABLE levezetes (
    kod               integer PRIMARY KEY,
    nev               varchar(100),
    nyomasmod         double precision NOT NULL DEFAULT 1,
    hozmod            double precision NOT NULL DEFAULT 1,
    beigido           double precision NOT NULL DEFAULT 0,
    beigiv            double precision NOT NULL DEFAULT 0,
    -- the press offering the mode (roll-fed and continuous), labels along
    -- and across the web,
    -- bleed, grain ("||" along), edge margin, mm added for a tab and per
    -- label for milling, the mode's imposition template
    gep               integer,
    ivenx             integer NOT NULL DEFAULT 0,
    iveny             integer NOT NULL DEFAULT 0,
    dupla             boolean NOT NULL DEFAULT false,
    kifutox           double precision NOT NULL DEFAULT 0,
    kifutoy           double precision NOT NULL DEFAULT 0,
    szalirany         varchar(10),
    margo             double precision NOT NULL DEFAULT 0,
    ful               double precision NOT NULL DEFAULT 0,
    frezeles          double precision NOT NULL DEFAULT 0,
    montirvazlatkod   integer
);
CREATE TABLE leporellobeig (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    beigkod           integer NOT NULL,
    lehet             boolean NOT NULL DEFAULT false,
    beigido           double precision NOT NULL DEFAULT 0,
    beigiv            double precision NOT NULL DEFAULT 0,
    nyomasmod         double precision NOT NULL DEFAULT 1,
    hozmod            double precision NOT NULL DEFAULT 1,
    UNIQUE (gep, beigkod)
);

-- The finishing row of a die-cut box part; the machine columns are copied
-- from the part's machine at each costing.
CREATE TABLE dbztag (
    dbz_kod           serial PRIMARY KEY,
    dbz_tag           integer NOT NULL UNIQUE REFERENCES tag (kod) ON DELETE CASCADE,
    elo_beigzu        double precision NOT NULL DEFAULT 0,
    elo_sebesseg      double precision NOT NULL DEFAULT 0,
    elo_beig          double precision NOT NULL DEFAULT 0,
    elo_oradij        double precision NOT NULL DEFAULT 0,
    elo_db            double precision NOT NULL DEFAULT 0,
    beighoz           double precision NOT NULL DEFAULT 0,
    raallaszu         double precision NOT NULL DEFAULT 0,
    beigar            double precision NOT NULL DEFAULT 0,
    raallasar         double precision NOT NULL DEFAULT 0,
    periv             double precision NOT NULL DEFAULT 0,
    nyomasar          double precision NOT NULL DEFAULT 0,
    lanyagar          double precision NOT NULL DEFAULT 0,
    stanc_db          double precision NOT NULL DEFAULT 0,
    klisecm2          double precision NOT NULL DEFAULT 0,
    rag_beigzu        double precision NOT NULL DEFAULT 0,
    rag_sebesseg      double precision NOT NULL DEFAULT 0,
    rag_beig          double precision NOT NULL DEFAULT 0,
    rag_oradij        double precision NOT NULL DEFAULT 0,
    rag_db            double precision NOT NULL DEFAULT 0
);

-- Hard-cover materials of a job.
CREATE TABLE ktabla (
    kod               serial PRIMARY KEY,
    munka             integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    tipus             integer NOT NULL DEFAULT 0,
    nev               varchar(100),
    fixdb             boolean NOT NULL DEFAULT false,
    db                double precision NOT NULL DEFAULT 0,
    fixkiad           boolean NOT NULL DEFAULT false,
    kiad              integer NOT NULL DEFAULT 0,
    fixpld            boolean NOT NULL DEFAULT false,
    pld               integer NOT NULL DEFAULT 0,
    meretx            integer NOT NULL DEFAULT 0,
    merety            integer NOT NULL DEFAULT 0,
    szalirany         varchar(5),
    suly              double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0,
    hossz             integer NOT NULL DEFAULT 0,
    szel              integer NOT NULL DEFAULT 0,
    total             double precision NOT NULL DEFAULT 0,
    megjegyzes        varchar(250),
    me                varchar(10),
    cikkkod           integer
);
CREATE INDEX ix_ktabla_munka ON ktabla (munka);

-- Shipping boxes and pallets of a job, with the export freight.
CREATE TABLE munka_dobozok (
    kod               serial PRIMARY KEY,
    munka             integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    doboz_kod         integer,
    raklap_kod        integer,
    dobozbafer_db     integer NOT NULL DEFAULT 0,
    kalk_db           integer NOT NULL DEFAULT 0,
    doboz_ar          double precision NOT NULL DEFAULT 0,
    raklapon_doboz    integer NOT NULL DEFAULT 0,
    raklap_db         integer NOT NULL DEFAULT 0,
    raklap_ar         double precision NOT NULL DEFAULT 0,
    exp_fuvarkell     boolean NOT NULL DEFAULT false,
    exp_autokalk      boolean NOT NULL DEFAULT false,
    exp_fuvarfejkod   integer,
    exp_tomegbr       double precision,
    exp_terfogat      double precision,
    exp_orszagkod2    varchar(2),
    exp_orszagisz     varchar(20),
    exp_fuvarktsg     double precision,
    exp_fuvarktsg_dev varchar(5),
    exp_fuvarktsg_huf double precision,
    exp_kulonar       boolean NOT NULL DEFAULT false,
    -- the products (mm, g a piece, pieces), the gluing (0-3), the wanted
    -- layout in a box, the storage-place height (cm) and the usable space
    -- on the pallet (mm, kg), the chosen orientation
    ragasztas             integer NOT NULL DEFAULT 0,
    termek_szelesseg      double precision,
    termek_magassag       double precision,
    termek_anyagvastagsag double precision,
    termek_tomeg          double precision,
    termek_darab          double precision,
    oszlopok_hosszaban    integer NOT NULL DEFAULT 3,
    oszlopok_szelteben    integer NOT NULL DEFAULT 3,
    sorok_egymason        integer NOT NULL DEFAULT 3,
    rakhely_magassag      integer,
    hasznos_szelesseg     integer,
    hasznos_hosszusag     integer,
    hasznos_magassag      integer,
    hasznos_teherbiras    double precision,
    doboz_irany           varchar(20)
);
CREATE INDEX ix_munka_dobozok_munka ON munka_dobozok (munka);

-- Export carrier tariffs: heads, weight steps and postcode ranges.
CREATE TABLE exportfuvarfo (
    kod                 serial PRIMARY KEY,
    partner             integer,
    orszagkod2          varchar(2),
    orszag              varchar(100),
    zona                varchar(100),
    terfogat_egyutthato double precision DEFAULT 150,
    ladameter_kg        double precision DEFAULT 1000,
    megjegyzes          text
);
CREATE TABLE exportfuvaral (
    kod               serial PRIMARY KEY,
    fuvarfokod        integer NOT NULL REFERENCES exportfuvarfo (kod) ON DELETE CASCADE,
    elszam_tomeg_kg   double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0,
    dev               varchar(5)
);
CREATE TABLE exportfuvarisz (
    kod               serial PRIMARY KEY,
    fuvarfokod        integer NOT NULL REFERENCES exportfuvarfo (kod) ON DELETE CASCADE,
    isztol            varchar(20),
    iszig             varchar(20),
    tranzitido        integer
);

-- ---------------------------------------------------------------------------
-- Sheet-fed digital, plotter and mounting, board and screen printing,
-- running-metre plotter, foam and info, film casting, carton and recipe
-- products: their tables (the part, machine and master columns their
-- costing reads and writes are in the tables above).
-- ---------------------------------------------------------------------------

-- The gep column of the screen-machine bands holds a machine category.
ALTER TABLE szgepar DROP CONSTRAINT IF EXISTS szgepar_gep_fkey;

-- Mounting machines, boards and the mounting row of a part.
CREATE TABLE kasirgep (
    kod               integer PRIMARY KEY,
    nev               varchar(100),
    beighoz           double precision NOT NULL DEFAULT 0,
    beigido           double precision NOT NULL DEFAULT 0,
    oradij            double precision NOT NULL DEFAULT 0,
    ragasztoar        double precision NOT NULL DEFAULT 0
);
CREATE TABLE kasirfo (
    kod               integer PRIMARY KEY,
    nev               varchar(100),
    minimumpapir      double precision NOT NULL DEFAULT 0
);
CREATE TABLE kasirtag (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    kasirgep          integer,
    kasirmod          integer NOT NULL DEFAULT 0,
    kasirx            double precision NOT NULL DEFAULT 0,
    kasiry            double precision NOT NULL DEFAULT 0,
    vagottx           double precision NOT NULL DEFAULT 0,
    vagotty           double precision NOT NULL DEFAULT 0,
    kasirvagas        double precision NOT NULL DEFAULT 0,
    kasirpapir        integer,
    fixkasirar        boolean NOT NULL DEFAULT false,
    kasirbeig         double precision NOT NULL DEFAULT 0,
    kasirar           double precision NOT NULL DEFAULT 0,
    kasirrag          double precision NOT NULL DEFAULT 0,
    kasiriv           double precision NOT NULL DEFAULT 0,
    kasirm2           double precision NOT NULL DEFAULT 0,
    minimumpapir      double precision NOT NULL DEFAULT 0,
    kasirpapirar      double precision NOT NULL DEFAULT 0,
    kasirszi          varchar(100),
    kasirmegjegyzes   varchar(250),
    kasirnev          varchar(100),
    kasirnyomatlan    boolean NOT NULL DEFAULT false,
    kasirketoldal     boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_kasirtag_tag ON kasirtag (tag);

-- Machine categories by sheet size and screen frames.
CREATE TABLE gepkat (
    kod               integer PRIMARY KEY,
    gep               integer NOT NULL,
    nev               varchar(100),
    x                 double precision NOT NULL DEFAULT 0,
    y                 double precision NOT NULL DEFAULT 0
);
CREATE TABLE szita (
    kod               serial PRIMARY KEY,
    nev               varchar(100),
    x                 double precision NOT NULL DEFAULT 0,
    y                 double precision NOT NULL DEFAULT 0,
    maxx              double precision NOT NULL DEFAULT 0,
    maxy              double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0
);

-- Recipes, their components and the components' shares.
CREATE TABLE receptek (
    rec_kod           serial PRIMARY KEY,
    rec_nev           varchar(100),
    rec_suly          double precision NOT NULL DEFAULT 0,
    rec_x_aktiv       boolean NOT NULL DEFAULT true,
    memo              text,
    rec_x_ins_user    integer,
    rec_x_del_user    integer,
    rec_x_del_date    timestamp
);
CREATE TABLE komponensek (
    komp_kod          serial PRIMARY KEY,
    komp_nev          varchar(100),
    komp_ar           double precision NOT NULL DEFAULT 0,
    komp_x_aktiv      boolean NOT NULL DEFAULT true,
    komp_cikkkod      integer DEFAULT 0,
    komp_x_ins_user   integer,
    komp_x_del_user   integer,
    komp_x_del_date   timestamp
);
CREATE TABLE receptkomponens (
    kod               serial PRIMARY KEY,
    receptkod         integer NOT NULL REFERENCES receptek (rec_kod) ON DELETE CASCADE,
    komponenskod      integer,
    arany             double precision NOT NULL DEFAULT 0
);

-- ---------------------------------------------------------------------------
-- Web offset and envelope costing: the envelope finishing row (the part,
-- paper-row and press columns are in the tables above).
-- ---------------------------------------------------------------------------

-- The finishing row of an envelope part: die-cutter, two window machines
-- and the envelope machine, each wanted or not, with the make-ready time,
-- price per unit of time and speed the costing copies from the machine.
CREATE TABLE bortag (
    kod                     serial PRIMARY KEY,
    tag                     integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    lstanc                  boolean NOT NULL DEFAULT false,
    stancgep                integer,
    bortag_stancbeigido     double precision NOT NULL DEFAULT 0,
    bortag_stancar          double precision NOT NULL DEFAULT 0,
    bortag_stancsebesseg    double precision NOT NULL DEFAULT 1,
    lablak1                 boolean NOT NULL DEFAULT false,
    ablakgep1               integer,
    bortag_ablakbeigido1    double precision NOT NULL DEFAULT 0,
    bortag_ablakar1         double precision NOT NULL DEFAULT 0,
    bortag_ablaksebesseg1   double precision NOT NULL DEFAULT 1,
    lablak2                 boolean NOT NULL DEFAULT false,
    ablakgep2               integer,
    bortag_ablakbeigido2    double precision NOT NULL DEFAULT 0,
    bortag_ablakar2         double precision NOT NULL DEFAULT 0,
    bortag_ablaksebesseg2   double precision NOT NULL DEFAULT 1,
    lragaszt                boolean NOT NULL DEFAULT false,
    boritekgep              integer,
    bortag_boritekbeigido   double precision NOT NULL DEFAULT 0,
    bortag_boritekar        double precision NOT NULL DEFAULT 0,
    bortag_boriteksebesseg  double precision NOT NULL DEFAULT 1,
    lofszet                 boolean NOT NULL DEFAULT false,
    ablakx1                 double precision NOT NULL DEFAULT 0,
    ablaky1                 double precision NOT NULL DEFAULT 0,
    ablakx2                 double precision NOT NULL DEFAULT 0,
    ablaky2                 double precision NOT NULL DEFAULT 0,
    ablakpx1                double precision NOT NULL DEFAULT 0,
    ablakpy1                double precision NOT NULL DEFAULT 0,
    ablakpx2                double precision NOT NULL DEFAULT 0,
    ablakpy2                double precision NOT NULL DEFAULT 0,
    ablakhely1              varchar(50),
    ablakhely2              varchar(50),
    ablaksarok1             varchar(50),
    ablaksarok2             varchar(50),
    ablakhonnan1            integer NOT NULL DEFAULT 0,
    ablakhonnan2            integer NOT NULL DEFAULT 0,
    ablakanyagnev1          varchar(100),
    ablakanyagnev2          varchar(100),
    szin1                   integer NOT NULL DEFAULT 0,
    szin2                   integer NOT NULL DEFAULT 0,
    kulsozaras              boolean NOT NULL DEFAULT false,
    perforacio              varchar(100),
    zarodas                 varchar(100),
    dobozban                integer NOT NULL DEFAULT 0,
    -- the box article's stock code as text (empty: no box)
    dobozcikk               varchar(50),
    doboznev                varchar(250),
    raklap                  integer,
    raklapalap              integer NOT NULL DEFAULT 0,
    raklapsor               integer NOT NULL DEFAULT 0,
    szalagozas              varchar(100),
    kartonozva              boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_bortag_tag ON bortag (tag);

-- Roll part helpers, digital roll and unprinted roll: machine extras of a
-- part and of its roll finishing machine, a machine's offered extras,
-- lamination materials and the roll finishing row of a part (the part,
-- machine and core columns are in the tables above).
-- ---------------------------------------------------------------------------

-- The extras chosen on a part: tag is the part's code, or minus it for the
-- extras of the part's roll finishing machine, so no foreign key covers it;
-- the trigger below deletes both kinds with the part.
CREATE TABLE taggepktg (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL,
    extrakod          integer,
    gepktg            integer,
    beigido           double precision NOT NULL DEFAULT 0,
    beighoz           double precision NOT NULL DEFAULT 0,
    nyomasmod         double precision NOT NULL DEFAULT 1,
    hozmod            double precision NOT NULL DEFAULT 1,
    muvelet           double precision NOT NULL DEFAULT 0,
    anyag             double precision NOT NULL DEFAULT 0,
    alv               double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_taggepktg_tag ON taggepktg (tag);

CREATE FUNCTION taggepktg_tag_torles() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM taggepktg WHERE tag IN (OLD.kod, -OLD.kod);
    RETURN OLD;
END;
$$;
CREATE TRIGGER tr_tag_taggepktg AFTER DELETE ON tag
    FOR EACH ROW EXECUTE FUNCTION taggepktg_tag_torles();

-- The extras a machine offers.
CREATE TABLE flxgepktg (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    extrakod          integer,
    nev               varchar(100),
    beigido           double precision NOT NULL DEFAULT 0,
    beigzu            double precision NOT NULL DEFAULT 0,
    nyomasmod         double precision NOT NULL DEFAULT 1,
    hozmod            double precision NOT NULL DEFAULT 1,
    muvelet           double precision NOT NULL DEFAULT 0,
    anyag             double precision NOT NULL DEFAULT 0,
    alv               double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_flxgepktg_gep ON flxgepktg (gep);

-- Lamination materials of a roll part.
CREATE TABLE flxkasiranyag (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    nev               varchar(100),
    vagas             double precision NOT NULL DEFAULT 1,
    flxkas_modosito   double precision NOT NULL DEFAULT 1,
    bmeter            double precision NOT NULL DEFAULT 0,
    flxkas_anyageur   boolean NOT NULL DEFAULT false,
    ivesar            boolean NOT NULL DEFAULT false,
    papirx            double precision NOT NULL DEFAULT 0,
    papirsuly         double precision NOT NULL DEFAULT 0,
    papirar           double precision NOT NULL DEFAULT 0,
    ragasztosuly      double precision NOT NULL DEFAULT 0,
    ragasztoar        double precision NOT NULL DEFAULT 0,
    flxkas_merety     double precision NOT NULL DEFAULT 0,
    -- material data copied by the roll material picker
    papirnev          varchar(100),
    volumen           double precision NOT NULL DEFAULT 0,
    tekercs           double precision NOT NULL DEFAULT 0,
    flxkas_suruseg    double precision NOT NULL DEFAULT 0,
    flxkas_csk        varchar(50)
);
CREATE INDEX ix_flxkasiranyag_tag ON flxkasiranyag (tag);

-- The roll finishing row of a part; the machine columns are copied from
-- the finishing machine at each costing.
CREATE TABLE tekfeltag (
    kod               serial PRIMARY KEY,
    tag               integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    gep               integer,
    db                double precision NOT NULL DEFAULT 1,
    gepar             double precision NOT NULL DEFAULT 0,
    minimumarft       double precision NOT NULL DEFAULT 0,
    sebesseg          double precision NOT NULL DEFAULT 0,
    nyomasora         boolean NOT NULL DEFAULT false,
    raallas           double precision NOT NULL DEFAULT 0,
    m                 double precision NOT NULL DEFAULT 0,
    tekfeltag_pldutem double precision NOT NULL DEFAULT 1,
    tekfel_nyomasido  double precision NOT NULL DEFAULT 0,
    tekfel_kiszereles boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_tekfeltag_tag ON tekfeltag (tag);

-- Costing materials of plate making: 100 polymer, 101 sleeve, 102 bar,
-- 103 adhesive; kany_ar is the unit price, kany_vastagsag the thickness
-- (mm) of a polymer or an adhesive.
CREATE SEQUENCE kalkanyag_kany_kod_seq;
CREATE TABLE kalkanyag (
    kany_kod      integer PRIMARY KEY DEFAULT nextval('kalkanyag_kany_kod_seq'),
    kany_nev      varchar(200),
    kany_ar       numeric(15,4) NOT NULL DEFAULT 0,
    kany_tipus    integer NOT NULL DEFAULT 0,
    kany_vastagsag numeric(10,3) NOT NULL DEFAULT 0,
    kany_x_aktiv  boolean NOT NULL DEFAULT true,
    -- the materials master: pieces per sheet, size (mm), weight (g/m2),
    -- volume, remark and drying time (hours, polymers)
    kany_papirlevelen integer NOT NULL DEFAULT 0,
    kany_x        numeric(10,2) NOT NULL DEFAULT 0,
    kany_y        numeric(10,2) NOT NULL DEFAULT 0,
    kany_suly     numeric(10,2) NOT NULL DEFAULT 0,
    kany_volumen  numeric(10,3) NOT NULL DEFAULT 0,
    kany_megjegyzes text,
    kany_szaradas numeric(10,2) NOT NULL DEFAULT 0
);
ALTER SEQUENCE kalkanyag_kany_kod_seq OWNED BY kalkanyag.kany_kod;
CREATE INDEX ix_kalkanyag_tipus ON kalkanyag (kany_tipus);
