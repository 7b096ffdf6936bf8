// TODO: the entry object
