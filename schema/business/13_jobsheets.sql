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

-- Articles of a job bag (taska = taska.szam).
CREATE TABLE IF NOT EXISTS taskacikkek (
    kod             serial PRIMARY KEY,
    taska           integer,
    sorszam         integer NOT NULL DEFAULT 0,
    nev             varchar(200),
    db              double precision NOT NULL DEFAULT 0,
    cikkszam        varchar(50),
    szin            varchar(100),
    terj            varchar(50),
    keszarucikkkod  integer NOT NULL DEFAULT 0,   -- linked finished-goods article
    ean             varchar(50),
    ean2            varchar(50),
    info            varchar(100),
    rendszam        varchar(50),
    pld             varchar(50),
    meret           varchar(50),
    meretx          double precision NOT NULL DEFAULT 0,
    merety          double precision NOT NULL DEFAULT 0,
    meretz          double precision NOT NULL DEFAULT 0,
    memo            text,
    produkcio       integer
);
CREATE INDEX IF NOT EXISTS ix_taskacikkek_taska ON taskacikkek (taska);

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
