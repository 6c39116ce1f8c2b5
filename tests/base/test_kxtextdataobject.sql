CREATE TABLE csv_probe (kod integer PRIMARY KEY, nev text, megj text, ar numeric(12,2));
