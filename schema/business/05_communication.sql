-- Communication: e-mail, letters, messages and attachments.
SET client_min_messages = warning;

-- Letters: the stored rows of sent HTML letters, in kod order.
CREATE SEQUENCE tervixlevel_kod_seq;
CREATE TABLE tervixlevel (
    kod         integer PRIMARY KEY DEFAULT nextval('tervixlevel_kod_seq'),
    leveltipus  varchar(30) NOT NULL,
    levelkod    integer NOT NULL,
    sortipus    varchar(30),
    cimkeclass  text,
    adatclass   text,
    cimke       text,
    adat        text,
    html        text,
    colspan     integer NOT NULL DEFAULT -1
);
ALTER SEQUENCE tervixlevel_kod_seq OWNED BY tervixlevel.kod;
CREATE INDEX ix_tervixlevel_level ON tervixlevel (leveltipus, levelkod, kod);

-- Letters: the letter dictionaries, one code per language.
CREATE SEQUENCE szotaral_id_seq;
CREATE TABLE szotaral (
    id          integer PRIMARY KEY DEFAULT nextval('szotaral_id_seq'),
    kod         integer NOT NULL,
    magyar      varchar(250) NOT NULL,
    szotar      varchar(250)
);
ALTER SEQUENCE szotaral_id_seq OWNED BY szotaral.id;
CREATE INDEX ix_szotaral_kod ON szotaral (kod, lower(magyar));

-- Events: the event types as the database knows them, with their templates.
CREATE TABLE esemenytipus (
    kod             integer PRIMARY KEY,
    nev             varchar(200),
    uzenet          text,
    sms             text,
    nemelintezendo  boolean NOT NULL DEFAULT false,
    robot           boolean NOT NULL DEFAULT false,
    html            boolean NOT NULL DEFAULT false,
    htmluzenet      text
);

-- Events: the users' rules, one row per rule, and their recipients.
CREATE SEQUENCE esemenyek_kod_seq;
CREATE TABLE esemenyek (
    kod            integer PRIMARY KEY DEFAULT nextval('esemenyek_kod_seq'),
    esemeny        integer NOT NULL,
    partner        integer NOT NULL DEFAULT 0,
    taska          integer NOT NULL DEFAULT 0,
    feltetel       integer NOT NULL DEFAULT 0,
    feltetelnev    varchar(50),
    feltetelvan    boolean NOT NULL DEFAULT false,
    feltetellehet  boolean NOT NULL DEFAULT false,
    felteteltabla  varchar(50),
    relacio        varchar(2),
    idolehet       boolean NOT NULL DEFAULT false,
    perc           integer NOT NULL DEFAULT 0,
    cikk           boolean NOT NULL DEFAULT false,
    cikktol        varchar(50),
    cikkig         varchar(50)
);
ALTER SEQUENCE esemenyek_kod_seq OWNED BY esemenyek.kod;
CREATE INDEX ix_esemenyek_esemeny ON esemenyek (esemeny);

CREATE SEQUENCE esemenycimzett_id_seq;
CREATE TABLE esemenycimzett (
    id            integer PRIMARY KEY DEFAULT nextval('esemenycimzett_id_seq'),
    kod           integer NOT NULL REFERENCES esemenyek (kod) ON DELETE CASCADE,
    tipus         integer NOT NULL,
    cimzettkod    integer NOT NULL DEFAULT 0,
    email         varchar(100),
    partneremail  boolean NOT NULL DEFAULT false,
    prioritas     integer NOT NULL DEFAULT 1
);
ALTER SEQUENCE esemenycimzett_id_seq OWNED BY esemenycimzett.id;
CREATE INDEX ix_esemenycimzett_kod ON esemenycimzett (kod);

-- Events: substitutes of absent users.
CREATE SEQUENCE helyettes_kod_seq;
CREATE TABLE helyettes (
    kod           integer PRIMARY KEY DEFAULT nextval('helyettes_kod_seq'),
    userkod       integer NOT NULL,
    helyetteskod  integer NOT NULL,
    datumtol      date,
    datumig       date,
    x_aktiv       boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE helyettes_kod_seq OWNED BY helyettes.kod;

-- Events: the outgoing SMS queue (sent outside the program).
CREATE SEQUENCE smstosend_kod_seq;
CREATE TABLE smstosend (
    kod         integer PRIMARY KEY DEFAULT nextval('smstosend_kod_seq'),
    cimzett     varchar(20),
    uzenet      varchar(200),
    letrehozva  timestamp NOT NULL DEFAULT current_timestamp
);
ALTER SEQUENCE smstosend_kod_seq OWNED BY smstosend.kod;

-- Messages: internal messages and one notification per recipient.
CREATE SEQUENCE uzenet_kod_seq;
CREATE TABLE uzenet (
    kod           integer PRIMARY KEY DEFAULT nextval('uzenet_kod_seq'),
    userkod       integer,
    memo          text,
    letrehozva    timestamp,
    taskaszam     varchar(10),
    tipus         varchar(3),
    elintezve     boolean NOT NULL DEFAULT false,
    elintezte     integer,
    "elintezveT"  timestamp,
    hataridos     boolean NOT NULL DEFAULT false,
    hatarido      timestamp,
    visszajelzes  boolean NOT NULL DEFAULT false,
    prioritas     integer NOT NULL DEFAULT 1,
    felelos       integer,
    "Elozmeny"    integer
);
ALTER SEQUENCE uzenet_kod_seq OWNED BY uzenet.kod;

CREATE SEQUENCE ertesites_kod_seq;
CREATE TABLE ertesites (
    kod        integer PRIMARY KEY DEFAULT nextval('ertesites_kod_seq'),
    uzenet     integer NOT NULL REFERENCES uzenet (kod) ON DELETE CASCADE,
    userkod    integer NOT NULL,
    prioritas  integer NOT NULL DEFAULT 1,
    alarm      boolean NOT NULL DEFAULT false,
    alarmido   timestamp,
    olvasva    boolean NOT NULL DEFAULT false,
    olvasido   timestamp,
    torolve    boolean NOT NULL DEFAULT false,
    marker     integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE ertesites_kod_seq OWNED BY ertesites.kod;
CREATE INDEX ix_ertesites_userkod ON ertesites (userkod, olvasva);
CREATE INDEX ix_ertesites_uzenet ON ertesites (uzenet);

-- Events: the database route of automatic event messages. It resolves the
-- rules of the event and writes the notifications, queue rows and portal
-- comments that the client route writes; one call, one statement, so its
-- rows are written or none is.
CREATE FUNCTION f_autouzenet_csere(szoveg text, minta text, ertek text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(szoveg, regexp_replace(minta, '([.*+?^${}()|\[\]\\])', '\\\1', 'g'),
                          replace(replace(coalesce(ertek, ''), '\', '\\'), '&', '\&'), 'gi')
$$;

CREATE FUNCTION f_smsszamformazas(szam text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN length(d) > 12 THEN ''
                WHEN left(d, 2) = '06' THEN '36' || substr(d, 3)
                ELSE d END
    FROM (SELECT regexp_replace(coalesce(szam, ''), '[^0-9]', '', 'g') AS d) s
$$;

CREATE FUNCTION F_AutoUzenet(AEsemenykod integer, APartner integer, ATaskakod integer, AFeltetel integer,
                             ATaskacim text, AGyekes integer, AUzenet text, ATipus text, ATaskaszam text,
                             ANevkod integer, AHTML_level text, ARobotIs boolean, ATargy text, ARelacio text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    rel text := coalesce(nullif(ARelacio, ''), '=');
    tip record;
    c record;
    p_email text; p_sms text; p_ugyintezo integer; p_belsos integer; p_olvasva boolean := false;
    n_email text; n_mobil text;
    userek integer[] := '{}';
    priok integer[] := '{}';
    volt0 boolean := false; volt1 boolean := false; volt9 boolean := false;
    cim text; szam text; szoveg text; torzs text;
    alaptargy text;
    uj integer := NULL;
BEGIN
    IF rel NOT IN ('=', '<>', '<', '<=', '>', '>=') THEN
        RAISE EXCEPTION 'Érvénytelen reláció: %', ARelacio;
    END IF;
    SELECT t.nev, t.uzenet, t.sms, coalesce(t.nemelintezendo, false) AS nemelintezendo INTO tip
      FROM esemenytipus t WHERE t.kod = AEsemenykod;
    alaptargy := coalesce(tip.nev, '') || ' - ' || coalesce(ATaskacim, '');
    IF coalesce(tip.uzenet, '') <> '' THEN
        torzs := f_autouzenet_csere(f_autouzenet_csere(tip.uzenet, '<csere>', ATaskacim), '<uzenet>', AUzenet);
    ELSE
        torzs := AUzenet;
    END IF;

    FOR c IN
        SELECT DISTINCT ec.* FROM esemenycimzett ec JOIN esemenyek e ON e.kod = ec.kod
         WHERE e.esemeny = AEsemenykod
           AND (e.partner = 0 OR e.partner = APartner)
           AND (e.taska = 0 OR e.taska = ATaskakod)
           AND (NOT e.feltetelvan OR CASE rel WHEN '=' THEN e.feltetel = AFeltetel
                                               WHEN '<>' THEN e.feltetel <> AFeltetel
                                               WHEN '<' THEN e.feltetel < AFeltetel
                                               WHEN '<=' THEN e.feltetel <= AFeltetel
                                               WHEN '>' THEN e.feltetel > AFeltetel
                                               ELSE e.feltetel >= AFeltetel END)
           AND (NOT e.cikk OR coalesce(ATaskacim, '') BETWEEN coalesce(e.cikktol, '') AND coalesce(e.cikkig, ''))
         ORDER BY ec.id
    LOOP
        IF c.tipus IN (0, 4, 5, 6, 7, 9) AND NOT p_olvasva THEN
            SELECT pa.email, pa.sms, pa.ugyintezo, pa.belsos INTO p_email, p_sms, p_ugyintezo, p_belsos
              FROM partner pa WHERE pa.code = APartner;
            p_olvasva := true;
        END IF;
        IF c.tipus = 0 AND NOT volt0 THEN
            volt0 := true;
            IF p_ugyintezo IS NOT NULL THEN userek := userek || p_ugyintezo; priok := priok || c.prioritas; END IF;
        ELSIF c.tipus = 1 AND NOT volt1 THEN
            volt1 := true;
            userek := userek || AGyekes; priok := priok || c.prioritas;
        ELSIF c.tipus = 2 THEN
            SELECT userek || coalesce(array_agg(cu.userkod), '{}'), priok || coalesce(array_agg(c.prioritas), '{}')
              INTO userek, priok FROM csopuser cu WHERE cu.csoport = c.cimzettkod;
        ELSIF c.tipus = 3 THEN
            userek := userek || c.cimzettkod; priok := priok || c.prioritas;
        ELSIF c.tipus = 9 AND NOT volt9 THEN
            volt9 := true;
            IF p_belsos IS NOT NULL THEN userek := userek || p_belsos; priok := priok || c.prioritas; END IF;
        ELSIF c.tipus IN (4, 6) THEN
            IF c.tipus = 4 THEN
                cim := CASE WHEN c.partneremail THEN p_email ELSE c.email END;
            ELSE
                cim := NULL;
                IF ANevkod > 0 THEN SELECT n.email INTO cim FROM nev n WHERE n.kod = ANevkod; END IF;
                IF coalesce(cim, '') = '' THEN cim := p_email; END IF;
            END IF;
            IF coalesce(cim, '') <> '' THEN
                INSERT INTO mailtosend (cimzett, targy, uzenet, ez_html_formatumu, html_tartalom, robotis)
                VALUES (cim, CASE WHEN c.tipus = 6 THEN coalesce(nullif(ATargy, ''), alaptargy) ELSE alaptargy END,
                        CASE WHEN coalesce(AHTML_level, '') = '' THEN torzs END,
                        coalesce(AHTML_level, '') <> '',
                        nullif(AHTML_level, ''), coalesce(ARobotIs, false));
            END IF;
        ELSIF c.tipus IN (5, 7) THEN
            IF c.tipus = 5 THEN
                szam := CASE WHEN c.partneremail THEN p_sms ELSE c.email END;
            ELSE
                szam := NULL;
                IF ANevkod > 0 THEN
                    SELECT coalesce(nullif(n.mobil, ''), n.tel) INTO szam FROM nev n WHERE n.kod = ANevkod;
                END IF;
                IF coalesce(szam, '') = '' THEN szam := p_sms; END IF;
            END IF;
            szam := f_smsszamformazas(szam);
            szoveg := CASE WHEN coalesce(tip.sms, '') <> '' THEN f_autouzenet_csere(tip.sms, '<csere>', ATaskacim)
                           ELSE AUzenet END;
            IF szam <> '' THEN
                INSERT INTO smstosend (cimzett, uzenet) VALUES (szam, left(left(szoveg, 160), 200));
            END IF;
        ELSIF c.tipus = 8 AND ATaskakod >= 1 THEN
            szoveg := CASE WHEN coalesce(tip.uzenet, '') <> '' THEN f_autouzenet_csere(tip.uzenet, '<csere>', ATaskacim)
                           ELSE AUzenet END;
            INSERT INTO qw_komment (hivatkozas_tipus, hivatkozas_tipus_nev, hivatkozas_tervix_id, felhasznalo_tervix_id,
                                    felhasznalo_nev, szoveg, web, feltoltve, idopont)
            VALUES (3, 'taska', ATaskakod, -1, 'TervixPro Rendszer', szoveg, false, false, now());
        END IF;
    END LOOP;

    IF array_length(userek, 1) > 0 THEN
        -- Substitutes in force today stand in with the priority of the user they replace.
        SELECT userek || coalesce(array_agg(r.helyetteskod), '{}'), priok || coalesce(array_agg(r.prio), '{}')
          INTO userek, priok
          FROM (SELECT DISTINCT hh.helyetteskod, u.prio
                  FROM helyettes hh JOIN unnest(userek, priok) AS u(userkod, prio) ON u.userkod = hh.userkod
                 WHERE hh.x_aktiv AND hh.datumtol <= current_date AND current_date <= hh.datumig) r;
        INSERT INTO uzenet (letrehozva, memo, userkod, taskaszam, tipus, elintezve)
        VALUES (now(), trim(AUzenet), -1,
                CASE WHEN ATaskakod > 0 THEN ATaskaszam END, CASE WHEN ATaskakod > 0 THEN ATipus END,
                coalesce(tip.nemelintezendo, false))
        RETURNING kod INTO uj;
        INSERT INTO ertesites (uzenet, userkod, prioritas)
        SELECT uj, u.userkod, max(u.prio) FROM unnest(userek, priok) AS u(userkod, prio)
         WHERE u.userkod IS NOT NULL GROUP BY u.userkod;
    END IF;
    RETURN uj;
END;
$$;

-- Messages: template messages of the programs.
CREATE SEQUENCE sabuzenet_kod_seq;
CREATE TABLE sabuzenet (
    kod         integer PRIMARY KEY DEFAULT nextval('sabuzenet_kod_seq'),
    memo        text,
    "Prioritas" integer NOT NULL DEFAULT 1,
    gyekes      boolean NOT NULL DEFAULT false,
    surgos      boolean NOT NULL DEFAULT false,
    csoport     integer,
    program     integer,
    -- offered in the job-bag popup; importance 1 to 5
    taska       boolean NOT NULL DEFAULT false,
    prioritas   integer NOT NULL DEFAULT 3
);
ALTER SEQUENCE sabuzenet_kod_seq OWNED BY sabuzenet.kod;

-- Messages: news, and who read which.
CREATE SEQUENCE hirek_kod_seq;
CREATE TABLE hirek (
    kod             integer PRIMARY KEY DEFAULT nextval('hirek_kod_seq'),
    cim             varchar(200),
    rovidszoveg     text,
    htmlszoveg      text,
    weblink         varchar(500),
    felado_userkod  integer,
    x_ins_user      integer,
    x_ins_date      timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE hirek_kod_seq OWNED BY hirek.kod;

CREATE TABLE hirekuser (
    userkod     integer NOT NULL,
    hirek_kod   integer NOT NULL REFERENCES hirek (kod) ON DELETE CASCADE,
    dolgozokod  integer NOT NULL DEFAULT -1,
    UNIQUE (userkod, dolgozokod, hirek_kod)
);

-- Mail: the users' own mail settings, one row per user. Each use_global_
-- switch (1) takes that group from the company options. The password
-- columns hold the protected form of the password (wider than the plain
-- passwords they protect).
CREATE TABLE user_smtp_settings (
    kod                       serial NOT NULL,
    user_kod                  integer,
    aktiv                     boolean NOT NULL DEFAULT true,
    email_cim                 varchar(100),
    usernev                   varchar(100),
    jelszo                    varchar(200),
    smtp_szerver              varchar(100),
    smtp_port                 integer,
    smtp_ssl                  integer DEFAULT 0,
    smtp_ssl_mod              integer DEFAULT 2,
    smtp_tls_mod              integer DEFAULT 3,
    proxy_szerver             varchar(100),
    proxy_port                integer,
    proxy_user                varchar(100),
    proxy_jelszo              varchar(200),
    use_global_smtp_user      integer DEFAULT 0,
    use_global_smtp_email     integer DEFAULT 0,
    use_global_smtp_szerver   integer DEFAULT 0,
    use_global_smtp_port      integer DEFAULT 0,
    use_global_smtp_ssl       integer DEFAULT 0,
    use_global_proxy_user     integer DEFAULT 0,
    use_global_proxy_szerver  integer DEFAULT 0,
    use_global_proxy_port     integer DEFAULT 0,
    use_cdo                   integer DEFAULT 0,
    proxy_verzio              integer DEFAULT 0,
    use_global_proxy_verzio   integer DEFAULT 0,
    CONSTRAINT pk_user_smtp_settings PRIMARY KEY (kod),
    CONSTRAINT uq_user_smtp_settings UNIQUE (user_kod)
);

-- Mail: the outgoing-mail log, one row per mail sent at once for a typed
-- record.
CREATE SEQUENCE kimenoemail_kod_seq;
CREATE TABLE kimenoemail (
    kod          integer PRIMARY KEY DEFAULT nextval('kimenoemail_kod_seq'),
    tipus        varchar(10),
    levelkod     integer,
    x_ins_user   integer,
    x_ins_date   timestamp DEFAULT current_timestamp,
    html_level   text,
    csatolmanyok text,
    cimzettek    text,
    elkuldve     boolean NOT NULL DEFAULT false,
    targy        text
);
ALTER SEQUENCE kimenoemail_kod_seq OWNED BY kimenoemail.kod;
CREATE INDEX ix_kimenoemail_rekord ON kimenoemail (tipus, levelkod);
CREATE INDEX ix_kimenoemail_x_ins_user ON kimenoemail (x_ins_user);

-- Messages: the users' leave periods; a user is on leave while today falls
-- into one of his active periods.
CREATE SEQUENCE szabadsag_kod_seq;
CREATE TABLE szabadsag (
    kod       integer PRIMARY KEY DEFAULT nextval('szabadsag_kod_seq'),
    userkod   integer NOT NULL,
    datumtol  date NOT NULL,
    datumig   date NOT NULL,
    x_aktiv   boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE szabadsag_kod_seq OWNED BY szabadsag.kod;
CREATE INDEX ix_szabadsag_userkod ON szabadsag (userkod);

-- Follow-up: the to-dos of a job bag, one row per job bag and type; the
-- deadline is counted from a date of the job bag by nap days at hour ora.
CREATE SEQUENCE taskatodo_kod_seq;
CREATE TABLE taskatodo (
    kod       integer PRIMARY KEY DEFAULT nextval('taskatodo_kod_seq'),
    taska     integer NOT NULL,
    tipus     integer NOT NULL,
    allapot   integer NOT NULL DEFAULT 0,
    nap       integer NOT NULL DEFAULT 0,
    ora       integer NOT NULL DEFAULT 0,
    hatarido  timestamp
);
ALTER SEQUENCE taskatodo_kod_seq OWNED BY taskatodo.kod;
CREATE UNIQUE INDEX ux_taskatodo_taska_tipus ON taskatodo (taska, tipus);
CREATE INDEX ix_taskatodo_tipus_allapot ON taskatodo (tipus, allapot);

-- Follow-up: dated notes on records of any kind (tipus: the record mark in
-- capitals, kod: the record's key); never deleted, only made inactive.
CREATE SEQUENCE feljegyzesek_id_seq;
CREATE TABLE feljegyzesek (
    id          integer PRIMARY KEY DEFAULT nextval('feljegyzesek_id_seq'),
    tipus       varchar(10) NOT NULL,
    kod         integer NOT NULL,
    userkod     integer,
    ido         timestamp DEFAULT current_timestamp,
    targy       varchar(200),
    memo        text,
    x_aktiv     boolean NOT NULL DEFAULT true,
    x_mod_user  integer,
    x_mod_date  timestamp
);
ALTER SEQUENCE feljegyzesek_id_seq OWNED BY feljegyzesek.id;
CREATE INDEX ix_feljegyzesek_rekord ON feljegyzesek (tipus, kod);

-- Follow-up: problems that endanger a job bag's delivery; ok is closed.
CREATE SEQUENCE problema_kod_seq;
CREATE TABLE problema (
    kod         integer PRIMARY KEY DEFAULT nextval('problema_kod_seq'),
    taska       integer NOT NULL,
    cim         varchar(200),
    memo        text,
    szallitas   timestamp,
    csuszas     varchar(100),
    hatarido    timestamp,
    ok          boolean NOT NULL DEFAULT false,
    letrehozta  integer,
    letrehozva  timestamp DEFAULT current_timestamp,
    lezarta     integer,
    lezarva     timestamp,
    megoldas    text
);
ALTER SEQUENCE problema_kod_seq OWNED BY problema.kod;
CREATE INDEX ix_problema_taska ON problema (taska);

-- Letters: letter templates for job bags; csoport is the kod of a group row
-- of tervixszotar (szuro 'sablonlevel', kategoria the template category).
CREATE SEQUENCE sablonlevel_kod_seq;
CREATE TABLE sablonlevel (
    kod            integer PRIMARY KEY DEFAULT nextval('sablonlevel_kod_seq'),
    csoport        integer,
    nev            varchar(50),
    memo           text,
    html           boolean NOT NULL DEFAULT true,
    datumformatum  varchar(50),
    targy          varchar(100)
);
ALTER SEQUENCE sablonlevel_kod_seq OWNED BY sablonlevel.kod;
CREATE INDEX ix_sablonlevel_csoport ON sablonlevel (csoport);
-- Letters: order confirmations, the head row.
CREATE SEQUENCE visszafo_kod_seq;
CREATE TABLE visszafo (
    kod          integer PRIMARY KEY DEFAULT nextval('visszafo_kod_seq'),
    taskaszam    integer,
    partner      integer,
    cegkod       integer,
    userkod      integer,
    usernev      varchar(50),
    kelt         date,
    ceg          varchar(150),
    isz          varchar(10),
    varos        varchar(30),
    utca         varchar(50),
    fax          varchar(10),
    nev          varchar(100),
    beoszt       varchar(50),
    megszolit    varchar(100),
    targy        varchar(500),
    fej          text,
    vege         text,
    memo         text,
    udv          varchar(50),
    alanev       varchar(50),
    alabeoszt    varchar(50),
    szotar       text,
    lcim         boolean DEFAULT false,
    cim          varchar(250),
    lleiras      boolean DEFAULT false,
    leiras       varchar(150),
    lmeret       boolean DEFAULT false,
    meret        varchar(150),
    lterjed      boolean DEFAULT false,
    terjedelem   varchar(150),
    lpld         boolean DEFAULT false,
    pld          varchar(150),
    lhozott      boolean DEFAULT false,
    hozott       varchar(150),
    lkoteszet    boolean DEFAULT false,
    koteszet     varchar(200),
    ltag         boolean DEFAULT false,
    lcsomag      boolean DEFAULT false,
    csomagolas   varchar(150),
    lszallitas   boolean DEFAULT false,
    szallitas    varchar(150),
    szallit      varchar(25),
    anyagle      varchar(25),
    imprimalas   varchar(150),
    atfutas      varchar(50),
    fizetes      varchar(100),
    artipus      smallint,
    kitotal      double precision DEFAULT 0,
    dev          varchar(20),
    ft           varchar(25),
    ft2          varchar(15),
    kime         varchar(5),
    kiarfolyam   double precision DEFAULT 0,
    bontottar    boolean DEFAULT false,
    kimuv        double precision DEFAULT 0,
    kianyag      double precision DEFAULT 0,
    kialv        double precision DEFAULT 0,
    kiegyeb      double precision DEFAULT 0,
    egyebar      varchar(100),
    afa          integer DEFAULT 0,
    nettodb      double precision DEFAULT 0,
    szamlaegyseg integer DEFAULT 0,
    netto        varchar(15),
    tdsuly       double precision DEFAULT 0,
    tdkg         double precision DEFAULT 0,
    tdar         double precision DEFAULT 0,
    vtsz         varchar(15),
    szamlacim    boolean DEFAULT false,
    szamlaceg    varchar(100),
    szamlaisz    varchar(10),
    szamlavaros  varchar(50),
    szamlautca   varchar(100),
    htmlszoveg   text,
    diszpok      boolean DEFAULT false
);
ALTER SEQUENCE visszafo_kod_seq OWNED BY visszafo.kod;
CREATE INDEX ix_visszafo_taskaszam ON visszafo (taskaszam);

-- Letters: the printing parts of an order confirmation, in id order.
CREATE SEQUENCE visszaal_id_seq;
CREATE TABLE visszaal (
    id         integer PRIMARY KEY DEFAULT nextval('visszaal_id_seq'),
    kod        integer NOT NULL REFERENCES visszafo (kod) ON DELETE CASCADE,
    tipus      varchar(40),
    oldal      varchar(150),
    szin       varchar(150),
    papir      varchar(150),
    egyeb      varchar(150),
    oldalszam  integer
);
ALTER SEQUENCE visszaal_id_seq OWNED BY visszaal.id;
CREATE INDEX ix_visszaal_kod ON visszaal (kod, id);

-- Letters: the other price items of an order confirmation, in id order.
CREATE SEQUENCE vlevelar_id_seq;
CREATE TABLE vlevelar (
    id    integer PRIMARY KEY DEFAULT nextval('vlevelar_id_seq'),
    kod   integer NOT NULL REFERENCES visszafo (kod) ON DELETE CASCADE,
    nev   varchar(150),
    db    double precision DEFAULT 0,
    ear   double precision DEFAULT 0,
    me    varchar(15),
    afa   integer
);
ALTER SEQUENCE vlevelar_id_seq OWNED BY vlevelar.id;
CREATE INDEX ix_vlevelar_kod ON vlevelar (kod, id);
