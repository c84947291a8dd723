#!/usr/bin/env python3
"""Writes the checked-in saved games the reader tests and the fuzzer start
from: a few games the game can continue and, for each thing the reader
checks, one file that breaks exactly that. Run it again only to change the
corpus."""
import os
import random

here = os.path.dirname(os.path.abspath(__file__))

# Tiger (a person) holds a wall on 12, one token on 30 and one in its nest;
# Pig has finished and left its seat; Flamingo (the computer) has one token
# home, one in its column and two in its nest; Lizard is not playing. The
# tiger is to move.
MID_GAME = [
    ('Recuadros', [('Col12', '1'), ('Can12', '2'), ('Col30', '1'), ('Can30', '1'),
                   ('Col84', '2'), ('Can84', '4'), ('Col88', '3'), ('Can88', '1'),
                   ('Col92', '3'), ('Can92', '1'), ('Col103', '1'), ('Can103', '1'),
                   ('Col109', '3'), ('Can109', '1'), ('Col110', '3'), ('Can110', '1')]),
    ('Piezas', [('Pieza0', ' 12, 235, 92, 4'), ('Pieza1', ' 30, 158, 212, 0'),
                ('Pieza2', ' 103, 291, 12, 8'), ('Pieza8', ' 88, 208, 227, 1'),
                ('Pieza9', ' 109, 288, 280, 8'), ('Pieza10', ' 110, 326, 302, 8')]),
    ('Wall', [('Num1', '1')]),
    ('Jugadores', [('Num1', '-1'), ('Num2', '0'), ('Num3', '1'), ('Num4', '0')]),
    ('Ficha', [('Num', '1')]),
    ('NumeroGanadores', [('Num', '1')]),
]

# A new game of the tiger (a person) and the flamingo, as the game writes it.
START_TWO_TEAMS = [
    ('Recuadros', [kv for s in list(range(101, 105)) + list(range(109, 113))
                   for kv in (('Col%d' % s, '1' if s < 105 else '3'), ('Can%d' % s, '1'))]),
    ('Piezas', [('Pieza0', ' 101, 291, 58, 8'), ('Pieza1', ' 102, 255, 34, 8'),
                ('Pieza2', ' 103, 291, 12, 8'), ('Pieza3', ' 104, 329, 34, 8'),
                ('Pieza8', ' 109, 288, 280, 8'), ('Pieza9', ' 110, 326, 302, 8'),
                ('Pieza10', ' 111, 288, 326, 8'), ('Pieza11', ' 112, 252, 302, 8')]),
    ('Jugadores', [('Num1', '-1'), ('Num2', '0'), ('Num3', '1'), ('Num4', '0')]),
    ('Ficha', [('Num', '1')]),
    ('NumeroGanadores', [('Num', '0')]),
]


def text(game):
    return ''.join('[%s]\n%s' % (section, ''.join('%s=%s\n' % kv for kv in keys))
                   for section, keys in game)


def changed(game, section, key, value=None):
    """The game with one key set to value, or deleted when value is None."""
    out = []
    for name, keys in game:
        keys = [(k, v) for k, v in keys if not (name == section and k == key)]
        if name == section and value is not None:
            keys.append((key, value))
        out.append((name, keys))
    if value is not None and section not in [name for name, _ in game]:
        out.append((section, [(key, value)]))
    return out


def edits(game, *changes):
    for change in changes:
        game = changed(game, *change)
    return game


def write(folder, name, data):
    with open(os.path.join(here, 'corpus', folder, name), 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode())


write('valid', 'mid_game.TSK', text(MID_GAME))
write('valid', 'start_two_teams.TSK', text(START_TWO_TEAMS))
write('valid', 'flamingo_to_move.TSK', text(changed(MID_GAME, 'Ficha', 'Num', '3')))
# Written over an older game: a stale count of a square now empty, and
# lines the game never writes.
write('valid', 'stale_keys.TSK', '; an older game\n' + text(edits(MID_GAME, ('Recuadros', 'Can50', '3'),
                                                                 ('Extra', 'Key', 'value'))))

rng = random.Random(2106)
malformed = {
    'empty_file': '',
    'binary_garbage': bytes(rng.randrange(256) for _ in range(700)),
    'garbage_in_a_section': '[Recuadros]\n' + ''.join(chr(rng.randrange(32, 127)) for _ in range(300)) + '\n',
    # Keys the writer always writes.
    'missing_seat': changed(MID_GAME, 'Jugadores', 'Num3'),
    'missing_player_to_move': changed(MID_GAME, 'Ficha', 'Num'),
    'missing_winners': changed(MID_GAME, 'NumeroGanadores', 'Num'),
    'missing_count': changed(MID_GAME, 'Recuadros', 'Can30'),
    # Values that are not 32-bit numbers.
    'owner_not_a_number': changed(MID_GAME, 'Recuadros', 'Col30', 'abc'),
    'owner_nan': changed(MID_GAME, 'Recuadros', 'Col30', 'nan'),
    'seat_inf': changed(MID_GAME, 'Jugadores', 'Num1', '-inf'),
    'owner_with_letters': changed(MID_GAME, 'Recuadros', 'Col30', '1x'),
    'owner_with_a_point': changed(MID_GAME, 'Recuadros', 'Col30', '1.0'),
    'owner_beyond_32_bits': changed(MID_GAME, 'Recuadros', 'Col30', '4294967297'),
    'x_beyond_32_bits': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 4294967454, 212, 0'),
    'record_five_fields': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 158, 212, 0, 7'),
    'record_three_fields': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 158, 212'),
    'record_empty_field': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30,, 212, 0'),
    # Values out of their range.
    'owner_5': edits(MID_GAME, ('Recuadros', 'Col30', '5')),
    'count_5': edits(MID_GAME, ('Recuadros', 'Can30', '5')),
    'seat_2': changed(MID_GAME, 'Jugadores', 'Num3', '2'),
    'record_square_117': changed(MID_GAME, 'Piezas', 'Pieza1', ' 117, 158, 212, 0'),
    'record_frame_9': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 158, 212, 9'),
    'wall_holder_5': changed(MID_GAME, 'Wall', 'Num1', '5'),
    'winners_5': changed(MID_GAME, 'NumeroGanadores', 'Num', '5'),
    'player_to_move_0': changed(MID_GAME, 'Ficha', 'Num', '0'),
    'player_to_move_5': changed(MID_GAME, 'Ficha', 'Num', '5'),
    'player_to_move_unseated': changed(MID_GAME, 'Ficha', 'Num', '2'),
    'x_off_the_board': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 600, 212, 0'),
    'y_off_the_board': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 158, -1, 0'),
    # The state's invariants, each broken once.
    'owner_without_count': edits(MID_GAME, ('Recuadros', 'Can30', '0')),
    'tokens_lost': edits(MID_GAME, ('Recuadros', 'Can12', '1'), ('Wall', 'Num1')),
    'two_in_a_nest_square': edits(MID_GAME, ('Recuadros', 'Col30'), ('Piezas', 'Pieza1'),
                                  ('Recuadros', 'Can103', '2')),
    'square_without_record': changed(MID_GAME, 'Piezas', 'Pieza1'),
    'record_on_empty_square': changed(MID_GAME, 'Piezas', 'Pieza3', ' 50, 158, 212, 0'),
    'two_records_on_a_square': changed(MID_GAME, 'Piezas', 'Pieza3', ' 30, 158, 212, 0'),
    'record_of_another_player': edits(MID_GAME, ('Piezas', 'Pieza1'), ('Piezas', 'Pieza5', ' 30, 158, 212, 0')),
    'record_on_a_goal': changed(MID_GAME, 'Piezas', 'Pieza11', ' 92, 300, 200, 0'),
    'nest_record_standing': changed(MID_GAME, 'Piezas', 'Pieza2', ' 103, 291, 12, 0'),
    'track_record_in_nest_pose': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 158, 212, 8'),
    'wall_pose_without_wall': changed(MID_GAME, 'Piezas', 'Pieza1', ' 30, 158, 212, 5'),
    'two_tokens_without_their_wall': changed(MID_GAME, 'Wall', 'Num1'),
    'wall_of_another_player': changed(MID_GAME, 'Wall', 'Num1', '3'),
    'wall_with_one_token': changed(MID_GAME, 'Wall', 'Num3', '1'),
    'wall_not_in_wall_pose': changed(MID_GAME, 'Piezas', 'Pieza0', ' 12, 235, 92, 0'),
    'unseated_team_with_tokens': changed(MID_GAME, 'Jugadores', 'Num3', '0'),
    'finished_team_off_its_goal': edits(MID_GAME, ('Recuadros', 'Can84', '3'), ('Recuadros', 'Col60', '2'),
                                        ('Recuadros', 'Can60', '1'), ('Piezas', 'Pieza4', ' 60, 362, 168, 0')),
    'seated_team_without_tokens': changed(MID_GAME, 'Jugadores', 'Num4', '1'),
    'token_in_another_teams_column': edits(MID_GAME, ('Recuadros', 'Col88'), ('Recuadros', 'Col72', '3'),
                                           ('Recuadros', 'Can72', '1'), ('Piezas', 'Pieza8', ' 72, 367, 113, 1')),
}
for name, game in malformed.items():
    write('malformed', name + '.TSK', game if isinstance(game, (str, bytes)) else text(game))
