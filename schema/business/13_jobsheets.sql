-- Job-bag sheets: the tables of the sheet reports and their dialogs.

-- Roll-product and envelope sheets: the job bag's articles, the rewinding
-- and converting steps of the packing record, the protected-product flag.
-- Articles of a job bag (article number, name, quantity, barcode, size).
CREATE TABLE IF NOT EXISTS taskacikkek (
    kod        serial PRIMARY KEY,
    taska      integer NOT NULL,
    cikkszam   varchar(50),
    nev        varchar(200),
    db         integer NOT NULL DEFAULT 0,
    ean        varchar(30),
    meretx     double precision,
    merety     double precision,
    produkcio  integer,
    sorszam    integer,
    rendszam   varchar(50)
);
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
