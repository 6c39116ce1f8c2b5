-- Job-bag sheets: the tables of the sheet reports and their dialogs.

-- Sheets of installations 238/240 and 1/111, the imposition sketch print and
-- the cover sheet: the columns and tables they read.
-- The customer's identifiers and instructions of the 238 family's jobs.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS fas boolean NOT NULL DEFAULT false;   -- first-article sample version
ALTER TABLE taska ADD COLUMN IF NOT EXISTS fasmegjegyzes varchar(200);           -- its remark
ALTER TABLE taska ADD COLUMN IF NOT EXISTS vevoiszam varchar(50);                -- customer's code
ALTER TABLE taska ADD COLUMN IF NOT EXISTS vjb_szinreferencia varchar(100);      -- press colour reference
ALTER TABLE taska ADD COLUMN IF NOT EXISTS lakkkendo varchar(100);               -- varnish blanket
ALTER TABLE taska ADD COLUMN IF NOT EXISTS krk varchar(50);                      -- KRK number
ALTER TABLE taska ADD COLUMN IF NOT EXISTS cust_po varchar(50);                  -- customer purchase order
ALTER TABLE taska ADD COLUMN IF NOT EXISTS jobtype varchar(30);                  -- 'Digital' skips prepress
ALTER TABLE taska ADD COLUMN IF NOT EXISTS charge varchar(50);                   -- charge code
ALTER TABLE taska ADD COLUMN IF NOT EXISTS family varchar(100);                  -- product family
ALTER TABLE taska ADD COLUMN IF NOT EXISTS doboztipus varchar(100);              -- box type of the packing
-- Numbering of the 1 family's jobs: characters, numbers per product, place.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS sorszam integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS szamkar integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS szamhely varchar(100);
-- The job's spread (unfolded) size.
ALTER TABLE munka ADD COLUMN IF NOT EXISTS vmeretx double precision NOT NULL DEFAULT 0;
ALTER TABLE munka ADD COLUMN IF NOT EXISTS vmerety double precision NOT NULL DEFAULT 0;
-- Part: extent text, imposition and press instructions, sheeting from the
-- roll, numbering on and its lines (tag.sorszam is the part's serial).
ALTER TABLE tag ADD COLUMN IF NOT EXISTS terjedelem varchar(50);
ALTER TABLE tag ADD COLUMN IF NOT EXISTS montirmemo text;
ALTER TABLE tag ADD COLUMN IF NOT EXISTS nyomasmemo text;
ALTER TABLE tag ADD COLUMN IF NOT EXISTS ivesites boolean NOT NULL DEFAULT false;
ALTER TABLE tag ADD COLUMN IF NOT EXISTS lsorszam boolean NOT NULL DEFAULT false;
ALTER TABLE tag ADD COLUMN IF NOT EXISTS sorszamok text;
-- (stanca.stanc_tul_kod and szallit.kontakt/tel are in their own files:
-- those tables are made after this file.)

-- Label types of partners (partner.cimke).
CREATE TABLE IF NOT EXISTS cimkek (
    kod         serial PRIMARY KEY,
    nev         varchar(100),
    megjegyzes  varchar(200)
);

-- The articles of a job bag (taskacikkek) are made with the job bag.

-- Roll-product and envelope sheets: the job bag's articles, the rewinding
-- and converting steps of the packing record, the protected-product flag.
-- Pre-rewinding of the mother roll: cutting tool, waste code, note.
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_elvagoszerszam varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_elohulladekkod varchar(50);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_elobobmemo text;
-- In-process rewinding: needed, winding code, core, semi-finished width,
-- waste code, maximum diameter, cutting tool, photo mark, note.
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_bobina boolean NOT NULL DEFAULT false;
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_tekmod varchar(10);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_dudakod integer;
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_bobszel double precision;
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_hulladekkod varchar(50);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_maxtekercs double precision;
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_vagoszerszam varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_bobfotojel varchar(10);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_bobmemo text;
-- Final rewinding: cutting tool, waste code, photo mark, note.
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_vegvagoszerszam varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_veghulladekkod varchar(50);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_vegfotojel varchar(10);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_vegbobmemo text;
-- Converting into bags: welding note, tabs and zip closures with their
-- places, waste code.
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_hegmemo text;
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_fulezes varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_fulezeshely varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_zaras varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_zarashely varchar(100);
ALTER TABLE taskakiszereles ADD COLUMN IF NOT EXISTS taskisz_heghulladekkod varchar(50);
-- A protected product: the sheets print "VÉDETT TERMÉK" for its contact.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS vedett boolean NOT NULL DEFAULT false;
-- Nonconformity sheets: what the printed sheet of a nonconformity record
-- reads of it, its loss items, its responsible persons and its measures.
ALTER TABLE isotetel
    -- the date it was reported; the second description
    ADD COLUMN IF NOT EXISTS datum date DEFAULT current_date,
    ADD COLUMN IF NOT EXISTS leiras2 text,
    -- kind and place of origin (tervixszotar codes)
    ADD COLUMN IF NOT EXISTS tipus integer,
    ADD COLUMN IF NOT EXISTS stathely integer,
    -- delivered and complained copies and their value, where it was found
    ADD COLUMN IF NOT EXISTS kipld numeric(15,2),
    ADD COLUMN IF NOT EXISTS kiertek numeric(15,2),
    ADD COLUMN IF NOT EXISTS reklpld numeric(15,2),
    ADD COLUMN IF NOT EXISTS reklertek numeric(15,2),
    ADD COLUMN IF NOT EXISTS hely varchar(100),
    -- on-site inspection and its record's date
    ADD COLUMN IF NOT EXISTS szemle boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS szemled date,
    -- proposal, settlement, its reasons, a note
    ADD COLUMN IF NOT EXISTS javaslat text,
    ADD COLUMN IF NOT EXISTS rendmod text,
    ADD COLUMN IF NOT EXISTS rendindok text,
    ADD COLUMN IF NOT EXISTS memo text,
    -- the loss, the amount passed on, and whether the complaint is settled
    ADD COLUMN IF NOT EXISTS karterites numeric(15,2),
    ADD COLUMN IF NOT EXISTS karharitas numeric(15,2),
    ADD COLUMN IF NOT EXISTS rendok boolean NOT NULL DEFAULT false,
    -- when and in which shift it arose, the worker who reported it, the area
    ADD COLUMN IF NOT EXISTS hdatum date,
    ADD COLUMN IF NOT EXISTS hmuszak varchar(20),
    ADD COLUMN IF NOT EXISTS gepkezelokod integer,
    ADD COLUMN IF NOT EXISTS terulet varchar(100),
    -- the decision and the worker concerned (dolgozo code)
    ADD COLUMN IF NOT EXISTS dontes text,
    ADD COLUMN IF NOT EXISTS gep integer,
    -- the area manager (dolgozo code) and his view
    ADD COLUMN IF NOT EXISTS vezetokod integer,
    ADD COLUMN IF NOT EXISTS vezetomemo text,
    -- result of the investigation and the ruling
    ADD COLUMN IF NOT EXISTS iso_vizsgalat text,
    ADD COLUMN IF NOT EXISTS hatarozat text,
    -- a subcontractor's or supplier's fault: its partner, proposal, settlement
    ADD COLUMN IF NOT EXISTS alv boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS alvpartner integer,
    ADD COLUMN IF NOT EXISTS alvjavaslat text,
    ADD COLUMN IF NOT EXISTS alvrendmod text,
    ADD COLUMN IF NOT EXISTS alvrendindok text,
    -- the corrective measure: needed, text, responsible worker, deadline, cost, done
    ADD COLUMN IF NOT EXISTS javitkell boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS javitomemo text,
    ADD COLUMN IF NOT EXISTS javitfelelkod integer,
    ADD COLUMN IF NOT EXISTS javitd date,
    ADD COLUMN IF NOT EXISTS egyebktg numeric(15,2),
    ADD COLUMN IF NOT EXISTS javitok boolean NOT NULL DEFAULT false,
    -- the preventive measure: needed, text, responsible worker, deadline, done
    ADD COLUMN IF NOT EXISTS megelkell boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS megelmemo text,
    ADD COLUMN IF NOT EXISTS megelfelelkod integer,
    ADD COLUMN IF NOT EXISTS megeld date,
    ADD COLUMN IF NOT EXISTS megelok boolean NOT NULL DEFAULT false,
    -- installation 1: the responsible area manager (felhasznalo code), the
    -- decision, sorting and remake (tervixszotar codes), other instructions
    ADD COLUMN IF NOT EXISTS iso_int_felelos integer,
    ADD COLUMN IF NOT EXISTS iso_dontes integer,
    ADD COLUMN IF NOT EXISTS iso_valogatas integer,
    ADD COLUMN IF NOT EXISTS iso_ujragyartas integer,
    ADD COLUMN IF NOT EXISTS iso_egyebdontes text;

-- Nonconformity sheets: the loss items of a record (kod = isotetel.kod).
CREATE TABLE altetel (
    id         serial PRIMARY KEY,
    kod        integer NOT NULL,
    cikkszam   varchar(12),
    nev        varchar(50),
    mennyiseg  numeric(15,3),
    -- unit price and unit
    ear        numeric(15,2),
    me         varchar(7)
);
CREATE INDEX ix_altetel_kod ON altetel (kod);

-- Nonconformity sheets: the responsible workers of a record (kod =
-- isotetel.kod), with the damages charged and the training given.
CREATE TABLE felelos (
    id       serial PRIMARY KEY,
    kod      integer NOT NULL,
    dolgozo  integer,
    ft       numeric(15,2),
    oktatas  varchar(100)
);
CREATE INDEX ix_felelos_kod ON felelos (kod);

-- Nonconformity sheets: the long-term measures of a record, with their
-- state (dictionary "isointallapot"), costs and responsible user.
CREATE SEQUENCE isointezkedes_isoint_kod_seq;
CREATE TABLE isointezkedes (
    isoint_kod         integer PRIMARY KEY DEFAULT nextval('isointezkedes_isoint_kod_seq'),
    isoint_isotetel    integer NOT NULL,
    isoint_allapot     integer,
    isoint_memo        text,
    isoint_ktg         text,
    isoint_felelos     integer,
    isoint_x_ins_user  integer,
    isoint_x_ins_date  timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE isointezkedes_isoint_kod_seq OWNED BY isointezkedes.isoint_kod;
CREATE INDEX ix_isointezkedes_isotetel ON isointezkedes (isoint_isotetel);
-- Base sheet: the bundle size of a delivery kind, printed after its name
-- ("/ n pld") when it is 2 or more.
ALTER TABLE levezetes ADD COLUMN IF NOT EXISTS lev_kotegpld integer NOT NULL DEFAULT 0;
