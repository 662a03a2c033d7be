Atlanta,GA,84W23,33N45,5
Augusta,GA,81W58,33N28,5
Columbus,GA,84W59,32N28,5
Macon,GA,83W38,32N50,5
Savannah,GA,81W06,32N05,5
Athens,GA,83W23,33N57,5
Albany,GA,84W09,31N35,5
Valdosta,GA,83W17,30N50,5
Rome,GA,85W10,34N15,5
Dalton,GA,84W58,34N46,5
Gainesville,GA,83W49,34N18,5
Marietta,GA,84W33,33N57,5
Brunswick,GA,81W29,31N09,5
Warner Robins,GA,83W36,32N37,5
Thomasville,GA,83W59,30N50,5
Waycross,GA,82W21,31N13,5
Statesboro,GA,81W47,32N27,5
LaGrange,GA,85W02,33N02,5
Milledgeville,GA,83W14,33N05,5
Carrollton,GA,85W05,33N35,5
Dublin,GA,82W54,32N32,5
Americus,GA,84W14,32N04,5
Tifton,GA,83W31,31N27,5
Douglas,GA,82W51,31N31,5
Hinesville,GA,81W36,31N51,5
Roswell,GA,84W22,34N01,5
Sandy Springs,GA,84W22,33N56,5
Decatur,GA,84W18,33N46,5
Smyrna,GA,84W31,33N53,5
Peachtree City,GA,84W36,33N24,5
Toccoa,GA,83W20,34N35,5
Cordele,GA,83W47,31N58,5
Moultrie,GA,83W47,31N11,5
Bainbridge,GA,84W34,30N54,5
Calhoun,GA,84W57,34N30,5
Cartersville,GA,84W48,34N10,5
Griffin,GA,84W16,33N15,5
Newnan,GA,84W48,33N23,5
Kennesaw,GA,84W37,34N01,5
Covington,GA,83W52,33N36,5
Boston,MA,71W04,42N21,5
Worcester,MA,71W48,42N16,5
Springfield,MA,72W35,42N06,5
Cambridge,MA,71W06,42N22,5
Lowell,MA,71W19,42N38,5
Brockton,MA,71W01,42N05,5
New Bedford,MA,70W56,41N38,5
Quincy,MA,71W00,42N15,5
Lynn,MA,70W57,42N28,5
Fall River,MA,71W09,41N42,5
Newton,MA,71W12,42N20,5
Lawrence,MA,71W10,42N42,5
Somerville,MA,71W06,42N23,5
Framingham,MA,71W25,42N17,5
Haverhill,MA,71W05,42N46,5
Waltham,MA,71W14,42N23,5
Malden,MA,71W04,42N26,5
Brookline,MA,71W07,42N20,5
Plymouth,MA,70W40,41N57,5
Medford,MA,71W06,42N25,5
Taunton,MA,71W05,41N54,5
Chicopee,MA,72W36,42N09,5
Weymouth,MA,70W56,42N13,5
Revere,MA,71W01,42N24,5
Peabody,MA,70W56,42N32,5
Salem,MA,70W54,42N31,5
Pittsfield,MA,73W15,42N27,5
Northampton,MA,72W38,42N19,5
Amherst,MA,72W31,42N23,5
Fitchburg,MA,71W48,42N35,5
Leominster,MA,71W46,42N32,5
Gloucester,MA,70W40,42N37,5
Barnstable,MA,70W18,41N42,5
Provincetown,MA,70W11,42N03,5
Nantucket,MA,70W06,41N17,5
Concord,MA,71W21,42N28,5
Lexington,MA,71W14,42N27,5
Holyoke,MA,72W37,42N12,5
Westfield,MA,72W45,42N07,5
Attleboro,MA,71W17,41N57,5
New York,NY,74W00,40N43,5
Albany,NY,73W45,42N39,5
Buffalo,NY,78W53,42N53,5
Newark,NJ,74W10,40N44,5
Philadelphia,PA,75W10,39N57,5
Pittsburgh,PA,80W00,40N26,5
Washington,DC,77W02,38N54,5
Baltimore,MD,76W37,39N17,5
Wilmington,DE,75W33,39N45,5
Richmond,VA,77W26,37N32,5
Charleston,WV,81W38,38N21,5
Charlotte,NC,80W51,35N14,5
Raleigh,NC,78W39,35N47,5
Charleston,SC,79W56,32N47,5
Columbia,SC,81W02,34N00,5
Jacksonville,FL,81W40,30N20,5
Miami,FL,80W12,25N46,5
Tampa,FL,82W27,27N57,5
Orlando,FL,81W23,28N32,5
Tallahassee,FL,84W17,30N26,5
Providence,RI,71W25,41N49,5
Hartford,CT,72W41,41N46,5
New Haven,CT,72W55,41N18,5
Portland,ME,70W15,43N40,5
Burlington,VT,73W13,44N29,5
Manchester,NH,71W28,42N59,5
Detroit,MI,83W03,42N20,5
Cleveland,OH,81W41,41N30,5
Columbus,OH,83W00,39N58,5
Cincinnati,OH,84W31,39N06,5
Indianapolis,IN,86W09,39N46,5
Louisville,KY,85W46,38N15,5
Knoxville,TN,83W55,35N58,5
Chattanooga,TN,85W19,35N03,5
Nashville,TN,86W47,36N10,6
Memphis,TN,90W03,35N09,6
Birmingham,AL,86W48,33N31,6
Montgomery,AL,86W18,32N22,6
Mobile,AL,88W03,30N42,6
Jackson,MS,90W11,32N18,6
New Orleans,LA,90W04,29N57,6
Little Rock,AR,92W17,34N45,6
Houston,TX,95W22,29N46,6
Dallas,TX,96W48,32N47,6
San Antonio,TX,98W29,29N25,6
Austin,TX,97W45,30N16,6
El Paso,TX,106W29,31N46,7
Oklahoma City,OK,97W31,35N28,6
Tulsa,OK,95W59,36N09,6
Wichita,KS,97W20,37N41,6
Kansas City,MO,94W35,39N06,6
St. Louis,MO,90W12,38N38,6
Chicago,IL,87W38,41N53,6
Milwaukee,WI,87W54,43N02,6
Minneapolis,MN,93W16,44N59,6
Omaha,NE,95W56,41N15,6
Des Moines,IA,93W37,41N35,6
Sioux Falls,SD,96W44,43N33,6
Fargo,ND,96W47,46N53,6
Denver,CO,104W59,39N44,7
Cheyenne,WY,104W49,41N08,7
Billings,MT,108W30,45N47,7
Boise,ID,116W12,43N37,7
Salt Lake City,UT,111W53,40N46,7
Phoenix,AZ,112W04,33N27,7
Tucson,AZ,110W58,32N13,7
Albuquerque,NM,106W39,35N05,7
Las Vegas,NV,115W09,36N10,8
Reno,NV,119W49,39N32,8
Los Angeles,CA,118W15,34N03,8
San Diego,CA,117W09,32N43,8
San Francisco,CA,122W25,37N47,8
Sacramento,CA,121W30,38N35,8
Fresno,CA,119W47,36N44,8
Portland,OR,122W41,45N31,8
Seattle,WA,122W20,47N36,8
Spokane,WA,117W25,47N40,8
Anchorage,AK,149W54,61N13,9
Fairbanks,AK,147W43,64N50,9
Juneau,AK,134W25,58N18,9
Honolulu,HI,157W52,21N18,10
Toronto,ON,79W23,43N39,5
Ottawa,ON,75W42,45N25,5
Montreal,QC,73W34,45N30,5
Quebec City,QC,71W13,46N49,5
Halifax,NS,63W34,44N39,4
St. John's,NL,52W43,47N34,3.5
Winnipeg,MB,97W08,49N54,6
Regina,SK,104W37,50N27,6
Calgary,AB,114W04,51N03,7
Edmonton,AB,113W30,53N33,7
Vancouver,BC,123W07,49N17,8
Mexico City,Mexico,99W08,19N26,6
Guadalajara,Mexico,103W21,20N40,6
Monterrey,Mexico,100W19,25N41,6
Tijuana,Mexico,117W02,32N32,8
Havana,Cuba,82W22,23N08,5
Nassau,Bahamas,77W20,25N04,5
Kingston,Jamaica,76W48,17N58,5
Santo Domingo,Dominican Republic,69W56,18N29,4
San Juan,Puerto Rico,66W06,18N28,4
Bridgetown,Barbados,59W37,13N06,4
Port of Spain,Trinidad and Tobago,61W31,10N39,4
Guatemala City,Guatemala,90W31,14N38,6
San Jose,Costa Rica,84W05,09N56,6
Panama City,Panama,79W31,08N59,5
Bogota,Colombia,74W04,04N43,5
Caracas,Venezuela,66W55,10N30,4
Quito,Ecuador,78W31,00S13,5
Lima,Peru,77W03,12S03,5
La Paz,Bolivia,68W09,16S30,4
Santiago,Chile,70W40,33S27,4
Buenos Aires,Argentina,58W23,34S36,3
Montevideo,Uruguay,56W11,34S54,3
Sao Paulo,Brazil,46W38,23S33,3
Rio de Janeiro,Brazil,43W12,22S54,3
Brasilia,Brazil,47W53,15S47,3
Salvador,Brazil,38W30,12S58,3
Manaus,Brazil,60W01,03S06,4
London,England,00W08,51N30,0
Manchester,England,02W15,53N29,0
Birmingham,England,01W54,52N29,0
Edinburgh,Scotland,03W11,55N57,0
Glasgow,Scotland,04W15,55N52,0
Cardiff,Wales,03W11,51N29,0
Belfast,Northern Ireland,05W56,54N36,0
Dublin,Ireland,06W16,53N21,0
Cork,Ireland,08W28,51N54,0
Reykjavik,Iceland,21W57,64N09,0
Lisbon,Portugal,09W09,38N43,0
Porto,Portugal,08W37,41N09,0
Madrid,Spain,03W42,40N25,-1
Barcelona,Spain,02E10,41N23,-1
Seville,Spain,05W59,37N23,-1
Valencia,Spain,00W23,39N28,-1
Paris,France,02E21,48N51,-1
Marseille,France,05E22,43N18,-1
Lyon,France,04E50,45N46,-1
Bordeaux,France,00W35,44N50,-1
Brussels,Belgium,04E21,50N51,-1
Amsterdam,Netherlands,04E54,52N22,-1
Rotterdam,Netherlands,04E29,51N55,-1
Luxembourg,Luxembourg,06E08,49N37,-1
Berlin,Germany,13E24,52N31,-1
Hamburg,Germany,10E00,53N33,-1
Munich,Germany,11E35,48N08,-1
Frankfurt,Germany,08E41,50N07,-1
Cologne,Germany,06E57,50N56,-1
Vienna,Austria,16E22,48N12,-1
Zurich,Switzerland,08E33,47N22,-1
Geneva,Switzerland,06E09,46N12,-1
Rome,Italy,12E30,41N54,-1
Milan,Italy,09E11,45N28,-1
Naples,Italy,14E15,40N51,-1
Venice,Italy,12E20,45N26,-1
Florence,Italy,11E15,43N46,-1
Valletta,Malta,14E31,35N54,-1
Copenhagen,Denmark,12E34,55N41,-1
Oslo,Norway,10E45,59N55,-1
Bergen,Norway,05E20,60N23,-1
Stockholm,Sweden,18E04,59N20,-1
Gothenburg,Sweden,11E58,57N42,-1
Helsinki,Finland,24E56,60N10,-2
Tallinn,Estonia,24E45,59N26,-2
Riga,Latvia,24E06,56N57,-2
Vilnius,Lithuania,25E17,54N41,-2
Warsaw,Poland,21E01,52N14,-1
Krakow,Poland,19E56,50N04,-1
Prague,Czechia,14E25,50N05,-1
Budapest,Hungary,19E02,47N30,-1
Bratislava,Slovakia,17E07,48N09,-1
Ljubljana,Slovenia,14E30,46N03,-1
Zagreb,Croatia,15E59,45N49,-1
Belgrade,Serbia,20E28,44N49,-1
Sarajevo,Bosnia and Herzegovina,18E25,43N51,-1
Tirana,Albania,19E49,41N20,-1
Skopje,North Macedonia,21E26,42N00,-1
Bucharest,Romania,26E06,44N26,-2
Chisinau,Moldova,28E50,47N01,-2
Sofia,Bulgaria,23E19,42N42,-2
Athens,Greece,23E44,37N59,-2
Thessaloniki,Greece,22E57,40N38,-2
Nicosia,Cyprus,33E22,35N10,-2
Istanbul,Turkey,28E59,41N01,-3
Ankara,Turkey,32E52,39N56,-3
Kyiv,Ukraine,30E31,50N27,-2
Odesa,Ukraine,30E44,46N29,-2
Minsk,Belarus,27E34,53N54,-3
Moscow,Russia,37E37,55N45,-3
Saint Petersburg,Russia,30E19,59N56,-3
Yekaterinburg,Russia,60E36,56N50,-5
Novosibirsk,Russia,82E56,55N02,-7
Vladivostok,Russia,131E53,43N07,-10
Cairo,Egypt,31E14,30N03,-2
Alexandria,Egypt,29E55,31N12,-2
Jerusalem,Israel,35E13,31N47,-2
Tel Aviv,Israel,34E47,32N05,-2
Beirut,Lebanon,35E30,33N54,-2
Baghdad,Iraq,44E22,33N19,-3
Riyadh,Saudi Arabia,46E43,24N38,-3
Jeddah,Saudi Arabia,39E10,21N32,-3
Mecca,Saudi Arabia,39E49,21N25,-3
Kuwait City,Kuwait,47E59,29N22,-3
Doha,Qatar,51E32,25N17,-3
Dubai,United Arab Emirates,55E18,25N16,-4
Abu Dhabi,United Arab Emirates,54E22,24N28,-4
Muscat,Oman,58E24,23N35,-4
Tehran,Iran,51E25,35N42,-3.5
Kabul,Afghanistan,69E10,34N32,-4.5
Baku,Azerbaijan,49E52,40N25,-4
Tbilisi,Republic of Georgia,44E47,41N43,-4
Yerevan,Armenia,44E31,40N11,-4
Tashkent,Uzbekistan,69E16,41N18,-5
Algiers,Algeria,03E03,36N45,-1
Tunis,Tunisia,10E11,36N48,-1
Tripoli,Libya,13E11,32N54,-2
Dakar,Senegal,17W27,14N42,0
Abidjan,Ivory Coast,04W02,05N19,0
Accra,Ghana,00W12,05N33,0
Lagos,Nigeria,03E24,06N27,-1
Abuja,Nigeria,07E29,09N04,-1
Kinshasa,DR Congo,15E19,04S19,-1
Luanda,Angola,13E14,08S50,-1
Khartoum,Sudan,32E33,15N30,-2
Addis Ababa,Ethiopia,38E45,09N02,-3
Kampala,Uganda,32E35,00N19,-3
Nairobi,Kenya,36E49,01S17,-3
Dar es Salaam,Tanzania,39E17,06S48,-3
Antananarivo,Madagascar,47E31,18S55,-3
Lusaka,Zambia,28E17,15S25,-2
Harare,Zimbabwe,31E03,17S50,-2
Maputo,Mozambique,32E35,25S58,-2
Johannesburg,South Africa,28E03,26S12,-2
Durban,South Africa,31E02,29S52,-2
Cape Town,South Africa,18E25,33S55,-2
Karachi,Pakistan,67E01,24N52,-5
Lahore,Pakistan,74E21,31N33,-5
Islamabad,Pakistan,73E03,33N41,-5
Delhi,India,77E13,28N37,-5.5
Mumbai,India,72E50,18N58,-5.5
Kolkata,India,88E22,22N34,-5.5
Chennai,India,80E17,13N05,-5.5
Bangalore,India,77E35,12N58,-5.5
Hyderabad,India,78E29,17N23,-5.5
Colombo,Sri Lanka,79E51,06N56,-5.5
Kathmandu,Nepal,85E19,27N43,-5.75
Dhaka,Bangladesh,90E23,23N46,-6
Yangon,Myanmar,96E09,16N47,-6.5
Bangkok,Thailand,100E30,13N45,-7
Hanoi,Vietnam,105E51,21N02,-7
Ho Chi Minh City,Vietnam,106E42,10N46,-7
Phnom Penh,Cambodia,104E55,11N34,-7
Jakarta,Indonesia,106E49,06S12,-7
Kuala Lumpur,Malaysia,101E42,03N09,-8
Singapore,Singapore,103E51,01N17,-8
Manila,Philippines,120E59,14N36,-8
Hong Kong,China,114E10,22N17,-8
Guangzhou,China,113E16,23N08,-8
Shanghai,China,121E28,31N14,-8
Beijing,China,116E24,39N54,-8
Chengdu,China,104E04,30N40,-8
Taipei,Taiwan,121E34,25N02,-8
Ulaanbaatar,Mongolia,106E55,47N55,-8
Seoul,South Korea,126E59,37N34,-9
Busan,South Korea,129E04,35N10,-9
Pyongyang,North Korea,125E45,39N01,-9
Tokyo,Japan,139E41,35N41,-9
Osaka,Japan,135E30,34N42,-9
Sapporo,Japan,141E21,43N04,-9
Hagatna,Guam,144E45,13N28,-10
Perth,Australia,115E52,31S57,-8
Darwin,Australia,130E51,12S28,-9.5
Adelaide,Australia,138E36,34S56,-9.5
Brisbane,Australia,153E02,27S28,-10
Sydney,Australia,151E12,33S52,-10
Canberra,Australia,149E08,35S17,-10
Melbourne,Australia,144E58,37S49,-10
Hobart,Australia,147E20,42S53,-10
Port Moresby,Papua New Guinea,147E09,09S29,-10
Noumea,New Caledonia,166E27,22S16,-11
Suva,Fiji,178E26,18S08,-12
Auckland,New Zealand,174E46,36S51,-12
Wellington,New Zealand,174E47,41S17,-12
Christchurch,New Zealand,172E38,43S32,-12
Papeete,French Polynesia,149W34,17S32,10
