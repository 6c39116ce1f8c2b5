-- Web-to-print portal link.
SET client_min_messages = warning;

-- Portal: comments exchanged with the portal (job-bag comments among them).
CREATE SEQUENCE qw_komment_kod_seq;
CREATE TABLE qw_komment (
    kod                    integer PRIMARY KEY DEFAULT nextval('qw_komment_kod_seq'),
    hivatkozas_tipus       integer,
    hivatkozas_tipus_nev   varchar(50),
    hivatkozas_tervix_id   integer,
    felhasznalo_tervix_id  integer,
    felhasznalo_nev        varchar(100),
    szoveg                 text,
    web                    boolean NOT NULL DEFAULT false,
    feltoltve              boolean NOT NULL DEFAULT false,
    idopont                timestamp,
    qw_id                  integer UNIQUE   -- the comment's id on the portal
);
ALTER SEQUENCE qw_komment_kod_seq OWNED BY qw_komment.kod;

-- Portal questions offered with a letter's versions, and the conditions
-- that attach them: feltetel 2 a partner (kod), 3 a cost type (kod), 4 a
-- paper (papirnev); a question of tipus 0 goes with every letter.
CREATE TABLE qw_kerdes (
    kod    serial PRIMARY KEY,
    nev    varchar(100),
    prior  integer NOT NULL DEFAULT 0,
    tipus  integer NOT NULL DEFAULT 1
);
CREATE TABLE qw_feltetel (
    id        serial PRIMARY KEY,
    kerdes    integer NOT NULL REFERENCES qw_kerdes (kod) ON DELETE CASCADE,
    feltetel  integer NOT NULL,
    kod       integer,
    papirnev  varchar(200)
);
CREATE INDEX ix_qw_feltetel_kerdes ON qw_feltetel (kerdes);

-- Portal orders as the portal delivers them; allapot 0 new, 20 approved
-- (taskaszam names the job bag), 30 rejected.
CREATE TABLE qw_rendeles (
    szam       integer PRIMARY KEY,   -- the portal's order number
    partner    integer,
    taskaszam  varchar(10) NOT NULL DEFAULT '',
    allapot    integer NOT NULL DEFAULT 0,
    cim        varchar(250),
    xml        text,                  -- the order document
    beszurva   timestamp NOT NULL DEFAULT now(),
    -- The state changed here and the portal has not confirmed it yet: the
    -- report is sent again until it is; the last failure's text beside it.
    jelentetlen    boolean NOT NULL DEFAULT false,
    jelentes_hiba  text
);
CREATE INDEX ix_qw_rendeles_jelentetlen ON qw_rendeles (szam) WHERE jelentetlen;

-- Print files customers uploaded to the portal; kod is the portal's id of
-- the file. allapot: '' scheduled, 'letoltes', 'letoltve', 'torolve', 'hiba'.
CREATE TABLE qw_webfajlok (
    kod                  integer PRIMARY KEY,
    nyomda               integer,
    megrendeles_kod      integer NOT NULL DEFAULT 0,
    taska                varchar(10) NOT NULL DEFAULT '',
    lokalisfajl          text,
    leiras               text,
    megjegyzes           text,
    teljes_meret         bigint,
    checksum             varchar(128),
    preflightallapot     varchar(100),
    preflightallapotkod  integer,
    preflightreport      text,
    url                  text,
    beszurva             timestamp NOT NULL DEFAULT now(),
    allapot              varchar(20) NOT NULL DEFAULT ''
);
CREATE INDEX ix_qw_webfajlok_megrendeles ON qw_webfajlok (megrendeles_kod);
CREATE INDEX ix_qw_webfajlok_taska ON qw_webfajlok (taska);

-- Delivery items of portal orders; allapot -1 deleted on the portal, 0 new,
-- 1 changed on the portal.
CREATE SEQUENCE qw_webdiszpo_kod_seq;
CREATE TABLE qw_webdiszpo (
    kod                 integer PRIMARY KEY DEFAULT nextval('qw_webdiszpo_kod_seq'),
    webes_kod           integer NOT NULL UNIQUE,   -- the item's id on the portal
    megrendeles_kod     integer,
    taska_kod           integer,
    cegnev              varchar(250),
    orszag              varchar(50),
    isz                 varchar(25),
    varos               varchar(250),
    utca                varchar(250),
    kontaktnev          varchar(250),
    telefon             varchar(50),
    idopont             timestamp,
    idopont_megjegyzes  varchar(250),
    mennyiseg           double precision,
    megjegyzes          text,
    allapot             integer NOT NULL DEFAULT 0,
    weben_modositva     timestamp,
    modositva           timestamp,
    hibauzenet          text,
    rendben             boolean NOT NULL DEFAULT false,
    xml                 text
);
ALTER SEQUENCE qw_webdiszpo_kod_seq OWNED BY qw_webdiszpo.kod;
CREATE INDEX ix_qw_webdiszpo_megrendeles ON qw_webdiszpo (megrendeles_kod);
CREATE INDEX ix_qw_webdiszpo_taska ON qw_webdiszpo (taska_kod);

-- Soft proofs of job bags; allapot 0 recorded, 1 uploaded, further states
-- from the portal (allapotnev, the checker's data).
CREATE SEQUENCE softproofok_kod_seq;
CREATE TABLE softproofok (
    kod                integer PRIMARY KEY DEFAULT nextval('softproofok_kod_seq'),
    taska              integer,
    userkod            integer,
    nev                varchar(250),
    fajlnev            text,
    hatarido           timestamp,
    nev_kod            integer,
    allapot            integer NOT NULL DEFAULT 0,
    allapotnev         varchar(100),
    idopont            timestamp,
    ellenorizve        boolean NOT NULL DEFAULT false,
    ellenorzo_kod      integer,
    ellenorzo_nev      varchar(250),
    ellenorzo_mobil    varchar(50),
    ellenorzo_telefon  varchar(50),
    letrehozva         timestamp,
    -- An upload started and its outcome not known yet (set before the
    -- upload, cleared with its outcome): the portal may hold the proof.
    feltoltes_kezdve   timestamp
);
ALTER SEQUENCE softproofok_kod_seq OWNED BY softproofok.kod;
CREATE INDEX ix_softproofok_taska ON softproofok (taska);
