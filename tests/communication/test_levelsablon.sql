-- The letter templates the order-confirmation form reads; the table belongs
-- to the production subsystem's schema, not built yet.
CREATE TABLE IF NOT EXISTS levelsablon (
    id          serial PRIMARY KEY,
    tipus       integer,
    nev         text,
    default_    boolean NOT NULL DEFAULT false,
    szotarkod   integer,
    szotar      text,
    datum       text,
    megszolitas text,
    udv         text,
    levstart    text,
    levend      text,
    levmemo     text
);

-- The job-bag categories (job-bag subsystem), read for their article number.
CREATE TABLE IF NOT EXISTS taskateg (
    kod      integer PRIMARY KEY,
    nev      text,
    cikkszam text
);

