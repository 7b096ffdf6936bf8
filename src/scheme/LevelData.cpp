// TODO: the level record
