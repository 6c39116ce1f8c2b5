CREATE TABLE harness_sor (kod serial PRIMARY KEY, nev text NOT NULL);
CREATE TABLE harness_tetel (sor integer NOT NULL REFERENCES harness_sor (kod));
